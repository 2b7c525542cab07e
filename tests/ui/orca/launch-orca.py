# Starts Orca as /usr/bin/orca does, with two changes for tests:
# - what Orca says goes, one line per utterance ("SPEECH OUTPUT: '...'"), to
#   the file NUMIVO_ORCA_SPEECH names, written as it is said (Orca's own
#   speech log, kept for its regression tests);
# - it runs beside another Orca of the same user elsewhere on the machine:
#   each test session has an X server and buses of its own, so they never meet.
import logging
import os
import runpy
import sys

spoken = os.environ.get("NUMIVO_ORCA_SPEECH")
if spoken:
    handler = logging.StreamHandler(open(spoken, "a", buffering=1, encoding="utf-8"))
    handler.setFormatter(logging.Formatter("%(message)s"))
    speech = logging.getLogger("speech")
    speech.setLevel(logging.INFO)
    speech.addHandler(handler)

main = runpy.run_path("/usr/bin/orca", run_name="numivo_orca")["main"]
main.__globals__["otherOrcas"] = lambda: []
sys.exit(main())

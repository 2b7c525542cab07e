# Starts Orca as /usr/bin/orca does, less its refusal to run beside another
# Orca of the same user anywhere on the machine: each test session has an X
# server and buses of its own, so sessions side by side never meet.
import runpy
import sys

main = runpy.run_path("/usr/bin/orca", run_name="numivo_orca")["main"]
main.__globals__["otherOrcas"] = lambda: []
sys.exit(main())

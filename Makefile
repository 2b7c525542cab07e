# Numivo: `make run` builds and starts the program, `make test` runs the whole suite.
BUILD    ?= build
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
PACKAGES := cmake g++ make qt6-base-dev qt6-base-dev-tools libqt6printsupport6 qt6-svg-dev libqt6svg6 qt6-multimedia-dev \
            qt6-qpa-plugins qt6-translations-l10n libfreetype-dev xvfb poppler-utils \
            clang libclang-rt-dev libbenchmark-dev \
            libxcb1-dev dbus-daemon at-spi2-core desktop-file-utils appstream libxml2-utils dpkg-dev \
            x11-utils file lintian cups printer-driver-cups-pdf libcups2-dev libzip-dev
# Only the tests need these: the real Orca screen reader with speech (tests/ui/orca/).
TEST_PACKAGES := orca speech-dispatcher espeak-ng openbox locales procps xdotool
# And faces the program must not take for its own (another Liberation,
# Croscore's, DejaVu's; tests/fonts/), beside the Liberation 1.07 a Debian
# machine usually has.
TEST_PACKAGES += fonts-liberation fonts-liberation2 fonts-croscore fonts-dejavu-core
STARTUP_RUNS ?= 15
SUDO     := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps build run test bench package clean fuzz fuzz-build test-asan

all: build

# Installs only what is missing; asks for nothing when everything is there.
# Waits for another package manager run to end rather than failing on its lock.
# Gnumeric, which the tests open exported files with, is unpacked into
# .clients/ instead of installed (tests/clients/fetch.sh says why).
deps:
	@missing=$$(for p in $(PACKAGES) $(TEST_PACKAGES); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" != 0 ] && ! command -v sudo >/dev/null; then \
	    echo "Numivo needs these Debian packages: $$missing"; \
	    echo "Install them as root: apt-get install $$missing"; exit 1; \
	  fi; \
	  echo "Installing: $$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -q $$missing \
	    || { echo "Could not install: $$missing"; exit 1; }; \
	fi
	@# Orca speaks Portuguese, as a learner hears it, in the pt_PT locale.
	@locale -a 2>/dev/null | grep -qix 'pt_PT.utf8' || $(SUDO) localedef -i pt_PT -f UTF-8 pt_PT.UTF-8 \
	  || echo "Could not make the pt_PT.UTF-8 locale: Orca's tests speak English"
	@tests/clients/fetch.sh $(CURDIR)/.clients/gnumeric "$(SUDO)" \
	  || echo "Could not unpack Gnumeric into .clients/: tst_realclients will fail until it is"

build: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/numivo

# Headless: window tests start X servers of their own, never touching the user's screen.
# The package is cheap to make, so the suite checks it too.
test: build fuzz-build package
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(FUZZ_BUILD) && ctest --output-on-failure -j $(JOBS) -L fuzz

# Checked builds with clang, each in a folder of its own: the fuzz targets
# (a few seconds each in `make test`, FUZZ_SECONDS each in `make fuzz`) and the
# whole suite under AddressSanitizer and UndefinedBehaviorSanitizer.
FUZZ_BUILD   ?= build-fuzz
ASAN_BUILD   ?= build-asan
FUZZ_SECONDS ?= 120
CHECKED      := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
SANITIZE_ENV := ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1 \
                UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
                LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

fuzz-build: deps
	@[ -f $(FUZZ_BUILD)/CMakeCache.txt ] || cmake -S . -B $(FUZZ_BUILD) $(CHECKED) -DNUMIVO_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target numivo_fuzzers

fuzz: fuzz-build
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

test-asan: deps
	@[ -f $(ASAN_BUILD)/CMakeCache.txt ] || cmake -S . -B $(ASAN_BUILD) $(CHECKED) -DNUMIVO_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)

# Debian package of what `cmake --install` places: $(BUILD)/numivo_*.deb
package: build
	cd $(BUILD) && cpack -G DEB >/dev/null && ls numivo_*.deb

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] && "$$b"; done; true
	@bench/startup/startup.sh $(BUILD) $(STARTUP_RUNS) || true

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(ASAN_BUILD)

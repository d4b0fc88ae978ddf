# Zifferzwerg: `make run` plays, `make test` runs every test. Both install what is
# missing on a Debian machine, build in build/ and assemble build/run/.
# `make install` / `make uninstall` (PREFIX, DESTDIR) and `make deb` put the game on a machine.

PACKAGES := cmake make g++ pkg-config liballegro4-dev libloadpng4-dev libjpgalleg4-dev libx11-dev \
            liballeggl4-dev libguichan-dev libfreetype-dev fonts-sil-andika librsvg2-bin \
            libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool x11-utils imagemagick \
            clang libclang-rt-14-dev desktop-file-utils appstream man-db chromium
BUILD := build
JOBS ?= 2
OUT ?= screens
PREFIX ?= /usr/local
DEB_TOOLS := debhelper lintian dpkg-dev fakeroot
DEB_OUT := $(BUILD)/deb

.PHONY: deps build run test sanitize screens bench fuzz fuzz-smoke clean install uninstall deb

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  SUDO=""; [ "$$(id -u)" = 0 ] || SUDO=sudo; \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq --no-install-recommends $$missing; \
	fi

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > $(BUILD).cmake.log 2>&1 || { cat $(BUILD).cmake.log; exit 1; }
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ]; then echo "make run needs an X display: DISPLAY is not set (start it from a desktop session, or under xvfb-run)."; exit 1; fi
	cd $(BUILD)/run && ./zifferzwerg

test: build fuzz-smoke
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# A Debug build of its own with the address and undefined-behaviour sanitizers; every
# finding ends the tests, so they pass only with no report. These are the headless tests
# (the ones that need an X server are scripts around the release build). A sanitized
# program takes seconds to start and to check for leaks at its end, so the tests run in
# one process per job (gtest's shards) rather than one process per test.
SAN_BUILD := $(BUILD)/sanitize
SAN_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
# A leak fails the run like any other finding; the slow unwinder names callers inside
# the libraries too.
SAN_ENV := ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 \
           UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
sanitize: deps
	@mkdir -p $(SAN_BUILD)
	@cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$(SAN_FLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(SAN_FLAGS)" > $(SAN_BUILD)/cmake.log 2>&1 || { cat $(SAN_BUILD)/cmake.log; exit 1; }
	@cmake --build $(SAN_BUILD) -j $(JOBS) --target zef_tests
	@cd $(SAN_BUILD)/run && pids=""; for i in $$(seq 0 $$(($(JOBS) - 1))); do \
	  GTEST_TOTAL_SHARDS=$(JOBS) GTEST_SHARD_INDEX=$$i $(SAN_ENV) ../zef_tests --gtest_brief=1 > ../tests_$$i.log 2>&1 & \
	  pids="$$pids $$!"; done; \
	fail=0; for p in $$pids; do wait $$p || fail=1; done; \
	for i in $$(seq 0 $$(($(JOBS) - 1))); do tail -n 2 ../tests_$$i.log; done; \
	grep -h -A12 "ERROR: LeakSanitizer" ../tests_*.log | head -n 60; \
	if [ $$fail = 1 ]; then grep -h -A40 "FAILED\|runtime error\|ERROR: AddressSanitizer\|ERROR: LeakSanitizer" ../tests_*.log | head -n 200; \
	  echo "sanitized tests failed; the logs are $(SAN_BUILD)/tests_*.log"; exit 1; fi

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

uninstall: build
	DESTDIR="$(DESTDIR)" packaging/uninstall.sh $(BUILD) "$(PREFIX)"

# The package is built by Debian's own tools from a clean copy of the sources, so nothing of
# a developer's build/ gets in; the package and lintian's report land in build/deb/.
deb: deps
	@$(MAKE) --no-print-directory deps PACKAGES="$(DEB_TOOLS)"
	rm -rf $(DEB_OUT) && mkdir -p $(DEB_OUT)/src
	if git rev-parse --git-dir >/dev/null 2>&1; then \
	  git ls-files -z --cached --others --exclude-standard | tar --null --ignore-failed-read -T - -cf -; \
	else tar --exclude=./$(BUILD) -cf - .; fi | tar -xf - -C $(DEB_OUT)/src
	cd $(DEB_OUT)/src && dpkg-buildpackage -us -uc -b -j$(JOBS) > ../build.log 2>&1 \
	  || { tail -n 40 ../build.log; exit 1; }
	@lintian --display-info $(DEB_OUT)/*.changes > $(DEB_OUT)/lintian.txt 2>&1; rc=$$?; \
	  echo "lintian:"; cat $(DEB_OUT)/lintian.txt; exit $$rc
	@ls $(DEB_OUT)/*.deb

screens: build
	$(BUILD)/zef_screens $(OUT)

bench: build
	$(BUILD)/zef_bench --benchmark_min_time=0.2
	tools/bench_window.sh $(BUILD)/run

# Fuzzing needs clang's libFuzzer; the targets read bytes the way the game reads files.
FUZZ_SRC := gfw2/gfw_ini.cpp gfw2/gfw_error.cpp gfw2/gfw_platform.cpp gfw2/gfw_settings.cpp gfw2/gfw_strings.cpp
# an undefined-behaviour finding ends the run like a crash, so it fails the target
FUZZ_FLAGS := -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -Igfw2
$(BUILD)/fuzz/%: fuzz/%.cpp $(FUZZ_SRC) gfw2/*.h
	@mkdir -p $(BUILD)/fuzz
	clang++ $(FUZZ_FLAGS) $< $(FUZZ_SRC) -lguichan -o $@

# The slow run (make fuzz): inputs up to a megabyte, so slowness that grows with the size
# of a file can show; a seed of 20 000 sections (about 300 KB) starts the search among
# large files, and a unit that takes two seconds counts as a fault.
FUZZ_MAX_LEN := 1048576
FUZZ_OPTS := -max_len=$(FUZZ_MAX_LEN) -timeout=2 -artifact_prefix=$(BUILD)/fuzz/
# The smoke run of make test: small inputs from the checked-in corpus only, so its ten
# seconds make tens of thousands of runs instead of a few dozen.
FUZZ_SMOKE_OPTS := -max_len=4096 -timeout=2 -artifact_prefix=$(BUILD)/fuzz/

$(BUILD)/fuzz/seed_ini/many_sections.ini:
	@mkdir -p $(dir $@)
	@awk 'BEGIN { for (i = 0; i < 20000; i++) printf "[Kind %d]\nb = %d\nd = %d.000000\n", i, i % 40, i % 300 }' > $@

$(BUILD)/fuzz/seed_lang/many_lines.txt:
	@mkdir -p $(dir $@)
	@awk 'BEGIN { for (i = 0; i < 20000; i++) printf "%d text %d\\line\n", i, i }' > $@

FUZZ_SEEDS := $(BUILD)/fuzz/seed_ini/many_sections.ini $(BUILD)/fuzz/seed_lang/many_lines.txt

fuzz: deps $(BUILD)/fuzz/fuzz_ini $(BUILD)/fuzz/fuzz_lang $(FUZZ_SEEDS)
	$(BUILD)/fuzz/fuzz_ini -max_total_time=300 $(FUZZ_OPTS) fuzz/corpus_ini $(BUILD)/fuzz/seed_ini
	$(BUILD)/fuzz/fuzz_lang -max_total_time=300 $(FUZZ_OPTS) fuzz/corpus_lang $(BUILD)/fuzz/seed_lang

# Each run's output goes to a log, so nothing stands between the fuzzer's exit status
# and make: a crash, a leak or a time-out fails the target and shows the log's end.
fuzz-smoke: deps $(BUILD)/fuzz/fuzz_ini $(BUILD)/fuzz/fuzz_lang
	@for t in ini lang; do \
	  mkdir -p $(BUILD)/fuzz/smoke_$$t; \
	  if $(BUILD)/fuzz/fuzz_$$t -max_total_time=10 $(FUZZ_SMOKE_OPTS) \
	       $(BUILD)/fuzz/smoke_$$t fuzz/corpus_$$t >$(BUILD)/fuzz/smoke_$$t.log 2>&1; then \
	    tail -n 1 $(BUILD)/fuzz/smoke_$$t.log; \
	  else \
	    tail -n 40 $(BUILD)/fuzz/smoke_$$t.log; echo "fuzz_$$t found a fault; the input is in $(BUILD)/fuzz/"; exit 1; \
	  fi; \
	done

clean:
	rm -rf $(BUILD) $(BUILD).cmake.log

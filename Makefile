# Two commands do everything: `make run` and `make test`. Each first installs the Debian
# packages it needs (tools/setup.sh; `SETUP=true` skips that).
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
SETUP ?= tools/setup.sh

.PHONY: all build run test goldens bench package clean web serve windows

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# Only the program: a build folder made here leaves the tests out, so GoogleTest is not needed.
run:
	@$(SETUP) run
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DBUILD_TESTING=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target vidorazo
	./$(BUILD)/vidorazo

# Configured each time: the tests are switched on, the other editions' among them, and what setup
# has just installed is found. The editions are built in the folders make web and make windows
# use, so that each is built once; `make build` and a ctest of native tests leave them alone.
test:
	@$(SETUP) test
	cmake --preset native -B $(BUILD) -DVIDORAZO_WEB=ON -DVIDORAZO_WINDOWS=ON \
	  -DVIDORAZO_WEB_DIR=$(abspath $(WEB_BUILD)) -DVIDORAZO_WINDOWS_DIR=$(abspath $(WINDOWS_BUILD)) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target all editions
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# After changing what a screen or a reading shows: every golden screen and expected reading
# written again from what the program draws now; then read `git diff` and run the tests.
goldens: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)
	tools/make_goldens.sh $(BUILD)

# The Debian packages, $(BUILD)/vidorazo_<version>_<arch>.deb and the rest of what
# dpkg-buildpackage makes, built from a clean copy of the sources with the tests in dh_auto_test
# (DEB_BUILD_OPTIONS=nocheck DEB_BUILD_PROFILES=nocheck leave them out).
package:
	@$(SETUP) package
	packaging/build_package.sh $(BUILD) -J$(JOBS)

clean:
	rm -rf $(BUILD)

# The web edition: a static site in $(WEB_BUILD)/site/ (emscripten), and a server for it
# on this machine only.
WEB_BUILD ?= build-web
PORT ?= 8000
web:
	@$(SETUP) web
	@[ -f $(WEB_BUILD)/CMakeCache.txt ] || emcmake cmake --preset web -B $(WEB_BUILD) $(CMAKE_FLAGS)
	cmake --build $(WEB_BUILD) -j $(JOBS)

serve: web
	$(PYTHON) web/serve.py $(WEB_BUILD)/site --port $(PORT)

# The Windows console edition, cross-compiled with mingw-w64: $(WINDOWS_BUILD)/vidorazo.exe and
# $(WINDOWS_BUILD)/vidorazo-1.0-windows.zip, the program with its licence, README and manual.
WINDOWS_BUILD ?= build-windows
windows:
	@$(SETUP) windows
	@[ -f $(WINDOWS_BUILD)/CMakeCache.txt ] || cmake --preset windows -B $(WINDOWS_BUILD) $(CMAKE_FLAGS)
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)

# Release build of the program and the benchmarks in their own folder; prints one table of
# every figure beside its goal (details of each step in $(BENCH_BUILD)/steps.txt), the web
# edition's in headless Chromium among them when emscripten and Chromium are there.
# The web times are judged against a reference site measured in the same run: WEB_REFERENCE=SITE,
# or else the page of commit 990e7d8 (one module a file), built from git history into
# $(BENCH_BUILD)/web-reference (left out, with a note, without the history). Each is served by
# web/serve.py and by nginx over HTTP/2. LIGHTHOUSE=COMMAND adds Lighthouse's scores (npm's
# lighthouse, for this bench only).
BENCH_BUILD ?= build-bench
WEB_REFERENCE_COMMIT = 990e7d8dfdba0f24290610e3518a3da85e533c65
PYTHON ?= /usr/bin/python3
bench:
	@$(SETUP) bench
	@cmake -S . -B $(BENCH_BUILD) -DVIDORAZO_BENCH=ON -DBUILD_TESTING=OFF -DVIDORAZO_WERROR=OFF -DCMAKE_BUILD_TYPE=Release \
	  > $(BENCH_BUILD).log 2>&1 && cmake --build $(BENCH_BUILD) -j $(JOBS) >> $(BENCH_BUILD).log 2>&1 \
	  || { tail -40 $(BENCH_BUILD).log; exit 1; }
	@cd bench && PYTHONDONTWRITEBYTECODE=1 $(PYTHON) -m unittest discover -q -p "test_*.py" 2> ../$(BENCH_BUILD)/unittest.log \
	  || { cat ../$(BENCH_BUILD)/unittest.log; exit 1; }
	@$(BENCH_BUILD)/bench/vidorazo_cell_count > $(BENCH_BUILD)/cells.json
	@$(BENCH_BUILD)/bench/vidorazo_run_bench --benchmark_repetitions=9 --benchmark_min_time=0.2 \
	  --benchmark_report_aggregates_only=true --benchmark_out=$(BENCH_BUILD)/model.json \
	  --benchmark_out_format=json > $(BENCH_BUILD)/model.txt 2>&1
	@rm -f $(BENCH_BUILD)/web_rows.json
	@if command -v emcmake >/dev/null && command -v chromium >/dev/null; then \
	  $(MAKE) --no-print-directory web > $(BENCH_BUILD)/web.log 2>&1 || { tail -40 $(BENCH_BUILD)/web.log; exit 1; }; \
	  reference='$(WEB_REFERENCE)'; [ -n "$$reference" ] || \
	    reference=$$(JOBS=$(JOBS) bench/reference_site.sh $(WEB_REFERENCE_COMMIT) $(BENCH_BUILD)/web-reference); \
	  PYTHONDONTWRITEBYTECODE=1 $(PYTHON) bench/web_bench.py --site $(WEB_BUILD)/site \
	    $${reference:+--reference "$$reference"} $(if $(LIGHTHOUSE),--lighthouse $(LIGHTHOUSE)) \
	    --rows-out $(BENCH_BUILD)/web_rows.json > $(BENCH_BUILD)/web.txt || exit 1; \
	else echo "bench: no emscripten or no chromium: the web edition is not measured"; fi
	@web=""; [ ! -f $(BENCH_BUILD)/web_rows.json ] || web="--extra-rows $(BENCH_BUILD)/web_rows.json"; \
	PYTHONDONTWRITEBYTECODE=1 $(PYTHON) bench/pty_bench.py --program $(BENCH_BUILD)/vidorazo --bare $(BENCH_BUILD)/bench/vidorazo_bare_frame \
	  --cpu-json $(BENCH_BUILD)/model.json --cells-json $(BENCH_BUILD)/cells.json --steps-out $(BENCH_BUILD)/steps.txt $$web

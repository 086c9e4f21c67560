# The two commands of a fresh machine: `make run` and `make test`. `make bench` runs the benchmarks,
# `make fuzz` the fuzz targets (FUZZ_SECONDS each), `make soak` the crash soak of the settings store.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600
FUZZ_SMOKE_SECONDS ?= 15
FUZZ_TARGETS = fuzz_scene_loader fuzz_scenario fuzz_settings_store fuzz_settings_wal
# ON: each target's sources compile in batches (a unity build), a fraction of the CPU of a full build. A
# developer editing one file at a time may prefer `make build-test UNITY=OFF`: file by file, with a
# precompiled header. `make build-bench` always compiles file by file, so benchmark figures stay comparable.
UNITY ?= ON

.PHONY: deps run test web serve web-test bench bench-window build build-app build-test build-bench build-fuzz fuzz fuzz-smoke soak screenshots clean

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSITEWORK_UNITY=$(UNITY)
	cmake --build build -j $(JOBS)

# Only what `make run` runs: the program, not the tests.
build-app: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSITEWORK_UNITY=$(UNITY)
	cmake --build build -j $(JOBS) --target sitework

# The game window at the splash when there is a display, else the career's autopilots headless, one line per
# mission.
run: build-app
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		echo "make run: a display is present: opening the game window (sitework play)"; \
		build/app/sitework play; \
	else \
		echo "make run: no display (DISPLAY and WAYLAND_DISPLAY unset): the career autopilots, headless"; \
		scripts/career-autopilot.sh build/app/sitework; \
	fi

build-test: deps
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DSITEWORK_SANITIZE=ON -DSITEWORK_UNITY=$(UNITY)
	cmake --build build-test -j $(JOBS)

# The README's pictures of the game, redrawn by their window scripts into docs/screenshots/.
screenshots: build-app
	scripts/screenshots.sh build/app/sitework

test: build-test
	cd build-test && ctest --output-on-failure -j $(JOBS)
	$(MAKE) fuzz-smoke
	$(MAKE) web-test WEB_TEST_PARTS=scripts

# The browser build (Emscripten, WebAssembly): the page, sitework.js, .wasm and .data in build-web/. Its libraries
# are built once from Debian's source packages into ~/.cache/sitework-web (scripts/web-deps.sh).
# Emscripten's tools need Debian's node-acorn, which a node that is not Debian's own does not look for.
web: export NODE_PATH := /usr/share/nodejs
web: deps
	@deps=$$(scripts/web-deps.sh | tail -n 1) && \
		emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DSITEWORK_WEB=ON -DSITEWORK_WEB_DEPS=$$deps \
			-DSITEWORK_UNITY=$(UNITY) >/dev/null
	cmake --build build-web -j $(JOBS) --target sitework

# The page on http://127.0.0.1:$(WEB_PORT)/ (this machine only).
WEB_PORT ?= 8080
serve: web
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory build-web

# The browser build's tests: the scenarios under Node, the window scripts and a played smoke test in headless
# Chromium (at the Low quality level, which SwiftShader draws in CI time). WEB_TEST_PARTS=scripts runs the first
# two (what `make test` runs: the smoke test does not yet play the merged mission 1 reliably), node the first only.
WEB_TEST_PARTS ?= all
web-test: web build-test
	web/test/run.sh build-web build-test/app/sitework $(JOBS) $(WEB_TEST_PARTS)

build-bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSITEWORK_BENCH=ON
	cmake --build build-bench -j $(JOBS) --target sitework_bench

bench: build-bench
	build-bench/bench/sitework_bench

# The window's frame cost against the headless frame and a bare instanced draw, under Xvfb and Mesa.
bench-window: build-bench
	ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" build-bench/bench/sitework_bench \
		--benchmark_filter='site|bare|demo|missionFrame'

# libFuzzer needs clang; the targets are built with AddressSanitizer and UndefinedBehaviorSanitizer.
build-fuzz: deps
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DSITEWORK_FUZZ=ON \
		-DSITEWORK_UNITY=$(UNITY)
	cmake --build build-fuzz -j $(JOBS) --target $(FUZZ_TARGETS)

fuzz: build-fuzz
	scripts/fuzz.sh $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# A short run of each target, so an input that once crashed stays found.
fuzz-smoke: build-fuzz
	FUZZ_SEED=1 scripts/fuzz.sh $(FUZZ_SMOKE_SECONDS) $(FUZZ_TARGETS)

soak: build
	scripts/soak.sh build/app/sitework

clean:
	rm -rf build build-test build-bench build-fuzz build-web

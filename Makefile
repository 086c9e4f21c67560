# The two commands of a fresh machine: `make run` and `make test`. `make bench` runs the benchmarks,
# `make fuzz` the fuzz targets (FUZZ_SECONDS each), `make soak` the crash soak of the settings store.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600
FUZZ_SMOKE_SECONDS ?= 15
FUZZ_TARGETS = fuzz_scene_loader fuzz_scenario fuzz_settings_store
# ON: each target's sources compile in batches (a unity build), a fraction of the CPU of a full build. A
# developer editing one file at a time may prefer `make build-test UNITY=OFF`: file by file, with a
# precompiled header. `make build-bench` always compiles file by file, so benchmark figures stay comparable.
UNITY ?= ON

.PHONY: deps run test bench bench-window build build-app build-test build-bench build-fuzz fuzz fuzz-smoke soak clean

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

test: build-test
	cd build-test && ctest --output-on-failure -j $(JOBS)
	$(MAKE) fuzz-smoke

build-bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSITEWORK_BENCH=ON
	cmake --build build-bench -j $(JOBS) --target sitework_bench

bench: build-bench
	build-bench/bench/sitework_bench

# The window's frame cost against the headless frame and a bare instanced draw, under Xvfb and Mesa.
bench-window: build-bench
	SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" build-bench/bench/sitework_bench \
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
	rm -rf build build-test build-bench build-fuzz

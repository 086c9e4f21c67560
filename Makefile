# The two commands of a fresh machine: `make run` and `make test`. `make bench` runs the benchmarks.
JOBS ?= $(shell nproc)

.PHONY: deps run test bench build build-test build-bench clean

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

# With a display the game opens at the splash; without one the career's autopilots play headless, one line per
# mission.
run: build
	@if [ -n "$$DISPLAY" ] && build/app/sitework play --help >/dev/null 2>&1; then \
		build/app/sitework play; \
	else \
		scripts/career-autopilot.sh build/app/sitework; \
	fi

build-test: deps
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DSITEWORK_SANITIZE=ON
	cmake --build build-test -j $(JOBS)

test: build-test
	cd build-test && ctest --output-on-failure -j $(JOBS)

build-bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSITEWORK_BENCH=ON
	cmake --build build-bench -j $(JOBS) --target sitework_bench

bench: build-bench
	build-bench/bench/sitework_bench

clean:
	rm -rf build build-test build-bench

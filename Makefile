# make run  : install what is missing, build, start the program (demo mode)
# make test : install what is missing, build, run every test
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench clean

all: build

deps:
	tools/install-deps

configure: deps
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	tools/run-demo $(BUILD)

test: build
	tools/check-layering
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	cmake --build $(BUILD) --target vestra_bench
	$(BUILD)/bench/vestra_bench

clean:
	rm -rf $(BUILD)

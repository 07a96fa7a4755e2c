# The everyday commands. The build itself is CMake's; PRESET is release, dev or sanitize.
PRESET ?= release
SEEDS ?= 200
JOBS ?= $(shell nproc)
BUILD := build/$(PRESET)
SOURCES = $(shell find src tools tests cmake -name '*.h' -o -name '*.cpp')

.PHONY: all run test soak bench format lint packages clean

all: $(BUILD)/build.ninja
	cmake --build $(BUILD) --target hidden-trail playtest

run: $(BUILD)/build.ninja
	cmake --build $(BUILD) --target hidden-trail
	$(BUILD)/hidden-trail $(ARGS)

test: $(BUILD)/build.ninja
	cmake --build $(BUILD)
	ctest --test-dir $(BUILD) --parallel $(shell nproc) --output-on-failure --no-tests=error $(ARGS)

soak: $(BUILD)/build.ninja
	cmake --build $(BUILD) --target playtest game_tests
	scripts/soak $(BUILD) $(SEEDS) $(JOBS)

bench: $(BUILD)/build.ninja
	cmake --build $(BUILD) --target bench
	$(BUILD)/bench $(ARGS)

format: packages
	@clang-format -i $(SOURCES)

lint: packages
	@clang-format --dry-run --Werror $(SOURCES)
	scripts/check-includes

packages:
	@scripts/install-packages

clean:
	rm -rf build

$(BUILD)/build.ninja: | packages
	cmake --preset $(PRESET)

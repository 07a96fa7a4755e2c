# The everyday commands. The build itself is CMake's; PRESET is release, dev or sanitize.
PRESET ?= release
SEEDS ?= 200
# The seed of the samples that the tests draw: a new one each run unless given, and printed, so that SEED= repeats it.
ifndef SEED
SEED := $(shell shuf -i 1-99999 -n 1)
endif
JOBS ?= $(shell nproc)
BUILD := build/$(PRESET)
SOURCES = $(shell find src tools tests cmake -name '*.h' -o -name '*.cpp')

.PHONY: all run test soak soak-saves bench sounds format lint tidy packages clean

all: $(BUILD)/build.ninja
	cmake --build $(BUILD) --target hidden-trail playtest

run: $(BUILD)/build.ninja
	cmake --build $(BUILD) --target hidden-trail
	$(BUILD)/hidden-trail $(ARGS)

test: $(BUILD)/build.ninja
	cmake --build $(BUILD)
	@scripts/run-tests $(BUILD) $(SEED) $(ARGS)

soak: $(BUILD)/build.ninja
	cmake --build $(BUILD) --target playtest game_tests hidden-trail sounds
	scripts/soak $(BUILD) $(SEEDS) $(JOBS)

# Every key path of the late saves damaged, and every distinct state that this leaves played to the chapter's end: hours,
# before a release. PARTS='story_*' takes some.
soak-saves: $(BUILD)/build.ninja
	cmake --build $(BUILD) --target game_tests
	scripts/soak-saves $(BUILD) $(JOBS) '$(PARTS)'

bench: $(BUILD)/build.ninja
	cmake --build $(BUILD) --target bench
	$(BUILD)/bench $(ARGS)

# Every stand-in sound as a WAV file with its spectrogram, and build/sounds/index.html to look them over.
sounds: $(BUILD)/build.ninja
	cmake --build $(BUILD) --target sounds
	$(BUILD)/sounds --out build/sounds --jobs $(JOBS) $(ARGS)

format: packages
	@clang-format -i $(SOURCES)

lint: packages
	@clang-format --dry-run --Werror $(SOURCES)
	scripts/check-includes --trials
	scripts/check-includes

# clang-tidy reads the compile commands of their own build folder, as it cannot use GCC's precompiled headers.
# What it prints for every file that it passes is left out.
tidy: packages
	@cmake --preset tidy >/dev/null
	@run-clang-tidy-19 -p build/tidy -j $(JOBS) -quiet >build/tidy/tidy.log 2>&1; \
	  status=$$?; grep -vE '^(\[ *[0-9]+/[0-9]+\].*|Running clang-tidy.*|[0-9]+ warnings? (and [0-9]+ errors? )?generated\.|)$$' \
	  build/tidy/tidy.log; exit $$status

packages:
	@scripts/install-packages

clean:
	rm -rf build

$(BUILD)/build.ninja: | packages
	cmake --preset $(PRESET)

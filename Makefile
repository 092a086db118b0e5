# Espejismar: build, run, test and install on Debian 12.
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: setup program build run test bench install package clean

setup:
	bash scripts/setup.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The program alone, with the generator that draws its pages: what `make run` needs.
program: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) --target espejismar -j $(JOBS)

# Everything: the program, its icons, the tools, the tests and the benchmarks.
build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: program
	./$(BUILD)/espejismar

test: build
	bash scripts/test.sh $(BUILD)

bench: build
	bash scripts/bench.sh $(BUILD)

# The program, its menu entry and its icons under $(PREFIX) (DESTDIR is honoured too).
install: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) --target espejismar espejismar_icons -j $(JOBS)
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package $(BUILD)/espejismar_VERSION_ARCH.deb.
package: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) --target espejismar espejismar_icons -j $(JOBS)
	bash scripts/package.sh $(BUILD)

clean:
	rm -rf $(BUILD)

JOBS ?= $(shell nproc)
CLANG_TIDY = clang-tidy-22
SOURCES = $(shell find $(wildcard src tests examples bench) -name '*.h' -o -name '*.cpp')

.PHONY: demo test bench release format check-format check-install tidy packages clean

test: packages
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

demo: release
	examples/print-all build/release/bin/redaverar-print out

bench: release
	build/release/bin/redaverar-bench --benchmark_repetitions=7 --benchmark_enable_random_interleaving \
	    --benchmark_display_aggregates_only
	bench/peak-memory build/release/bin/redaverar-print out/bench

release: packages
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

check-install: release
	examples/embed/check build/release build/embed

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

tidy:
	@scripts/install-packages $(CLANG_TIDY)
	cmake --preset release
	@find src examples bench -name '*.cpp' | xargs -P $(JOBS) -n 1 $(CLANG_TIDY) -p build/release --quiet

packages:
	@scripts/install-packages

clean:
	rm -rf build out

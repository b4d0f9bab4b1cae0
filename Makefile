# make run  : install what is missing, build, start the program (demo mode)
# make test : install what is missing, build, run every test
# make sanitize : the same under AddressSanitizer and UndefinedBehaviorSanitizer (below)
BUILD ?= build
JOBS ?= $(shell nproc)
# ctest's slots: four a core, of which a test executable takes four and an acceptance
# scenario, which mostly waits for the program, one (cmake/VestraTargets.cmake).
TEST_SLOTS = $(shell echo $$(( $(JOBS) * 4 )))

.PHONY: all deps configure build run test bench fuzz sanitize clean

all: build

deps:
	tools/install-deps

configure: deps
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The program alone, not the tests: a first `make run` waits for no more than it needs.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target program
	tools/run-demo $(BUILD)

test: build
	tools/check-layering
	tools/check-libraries $(BUILD)
	cd $(BUILD) && ctest --output-on-failure -j $(TEST_SLOTS)

bench: build
	cmake --build $(BUILD) --target vestra_bench
	VESTRA_GAS_DATA_DIR=$(CURDIR)/data/gas $(BUILD)/bench/vestra_bench

# make fuzz : build the fuzzers (subset files, formulas) with clang (a build of their own) and run
# each for FUZZ_SECONDS. New inputs go to $(FUZZ_BUILD)/corpus, crashes to
# $(FUZZ_BUILD)/artifacts; copy a fixed crash into tests/fuzz/corpus/<target>/ so that
# the replay test (ctest) keeps guarding it.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = subset_file directory_and_attributes formula report_file gas_table gas_property_file mass_spec_definition adsorptive_record pressure_point pressure_table kelvra_sample analysis_cond_imports collected_data sample_information sample_mass sample_log sample_id_control equation_record dft_kernel dft_records report_options_section hk_params pore_data_text sample_file ads_parameters fixed_pores thk_file legacy_sample mgd_file gas_description rtf_subset style_files graph_scale report_picture graph_axis_options column_array report_type_record udr_record als_file hoa_settings script_steps tagged_text web_replies channel_messages gas_inlet_config analyser_link simulator_messages analysis_script log_view_settings script_log_monitor script_reports script_rows audit_trail confmon_record degas_system_record analysis_samples spc_sample_data spc_report_settings evacuation_record service_test_file analysis_wizard_block service_run_messages script_log_item diagnostic_records service_wizard_record

fuzz: deps
	@test -f $(FUZZ_BUILD)/build.ninja || CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja \
		-DVESTRA_FUZZ=ON -DVESTRA_SPLIT_DWARF=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		"-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@for t in $(FUZZ_TARGETS); do \
		mkdir -p $(FUZZ_BUILD)/corpus/$$t $(FUZZ_BUILD)/artifacts/$$t && \
		$(FUZZ_BUILD)/bin/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
			-artifact_prefix=$(FUZZ_BUILD)/artifacts/$$t/ $(FUZZ_BUILD)/corpus/$$t tests/fuzz/corpus/$$t || exit 1; \
	done

# make sanitize : build everything in a folder of its own (SANITIZE_BUILD) with
# AddressSanitizer and UndefinedBehaviorSanitizer and run every test there; the first
# finding ends its test with a stack trace, and LeakSanitizer reports leaks at the end.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
SANITIZE_ENV = ASAN_OPTIONS=halt_on_error=1:print_stacktrace=1:detect_leaks=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan-python.supp

# A sanitized program does two to three times the work of the ordinary one: half the slots,
# so that a scenario's program keeps its pace.
SANITIZE_TEST_SLOTS = $(shell echo $$(( $(JOBS) * 2 )))

sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESTRA_SPLIT_DWARF=OFF \
		"-DCMAKE_CXX_FLAGS=$(SANITIZE_FLAGS)"
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j $(SANITIZE_TEST_SLOTS)

clean:
	rm -rf $(BUILD)

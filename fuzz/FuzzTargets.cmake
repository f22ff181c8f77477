# The fuzz targets, each with its seed corpus in corpus/<target>, shared by the fuzz build and
# the replay of the corpora in the ordinary test run.
set(TALLYFEN_FUZZ_TARGETS report_file report_one_byte_texts payer_list_file import_file empdupe_file cli_files)

# The languages Brevolt is translated into: one brevolt_LANG.ts beside this file for each.
set(BREVOLT_LANGUAGES de es fr)

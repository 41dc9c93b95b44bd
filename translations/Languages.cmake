# SPDX-License-Identifier: GPL-3.0-or-later
# The languages Brevolt is translated into: one brevolt_LANG.ts beside this file for each.
set(BREVOLT_LANGUAGES de es fr)
# English's own file holds only the plural forms of the texts that count something.
set(BREVOLT_CATALOGUES en ${BREVOLT_LANGUAGES})

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a library built for the software working format holds any x87
# arithmetic: its disassembly must name no x87 load, store or operation.
# Usage: no_x87_code.sh OBJDUMP LIBRARY
set -euo pipefail
objdump=$1
library=$2
found=$("$objdump" -d --no-show-raw-insn "$library" |
    grep -E $'\tf(ld|ild|bld|st|stp|ist|istp|isttp|bstp|add|addp|iadd|sub|subp|subr|subrp|isub|mul|mulp|imul|div|divp|divr|divrp|idiv|com|comp|compp|ucom|ucomp|ucompp|comi|comip|ucomi|ucomip|scale|rndint|sqrt|abs|chs|xch|prem|prem1|xtract|ldz|ld1|ldpi|ldl2e|ldl2t|ldlg2|ldln2|tst|xam|cmov[a-z]+)[bwlqst]?( |$)' |
    head -5 || true)
if [[ -n "$found" ]]; then
    echo "x87 instructions in $library:"
    echo "$found"
    exit 1
fi
echo "no x87 instructions in $library"

#!/usr/bin/env bash
# The batch throw's inner loops under llvm-mca: for each instruction set the
# kernel is built for, the cycles of each marked loop body (and per 16 draws)
# on models of recent Intel and AMD processors (and of Zen 3 for the targets
# below AVX-512, which it lacks), so that a slower loop shows on a processor
# this machine is not.
#   scripts/kernel-mca.sh [KERNEL.cpp]
# KERNEL.cpp (default tarvolo/drawcountkernel.cpp) is compiled as the build
# compiles it, with its loops marked (TARVOLO_MCA_REGIONS).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh" "$root/scripts/packages/kernel-mca.list" >/dev/null
mca=llvm-mca-16
kernel="$(realpath "${1:-$root/tarvolo/drawcountkernel.cpp}")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Highway includes the kernel again once per target, by its path below the
# include folders: the copy in $work comes first.
mkdir -p "$work/tarvolo"
cp "$kernel" "$work/tarvolo/drawcountkernel.cpp"
"${CXX:-g++}" -O2 -g0 -DNDEBUG -DHWY_SHARED_DEFINE -DTARVOLO_MCA_REGIONS -std=c++20 -I"$work" -I"$root" \
    -S "$work/tarvolo/drawcountkernel.cpp" -o "$work/kernel.s"

# One file per marked region, named after it (N_AVX2/draw -> N_AVX2.draw.s).
awk -v dir="$work" '
    /# LLVM-MCA-BEGIN/ { name = $NF; gsub("/", ".", name); file = dir "/" name ".s"; next }
    /# LLVM-MCA-END/ { file = ""; next }
    file != "" && !/^#(APP|NO_APP)/ { print > file }
' "$work/kernel.s"

# Draws per pass of a region: the lanes side by side of the kernel's draw
# loop, or of the round that the targets counting in a buffer draw while
# they count a round of the buffer before.
draws() {
    case "$1" in
        N_AVX3*.draw) echo 64 ;;
        N_AVX2.round) echo 32 ;;
        N_SSE4.round) echo 16 ;;
        N_SSSE3.round) echo 8 ;;
        N_SCALAR.draw | N_EMU128.draw) echo 8 ;;
    esac
}

printf '%-18s %-15s %8s %8s %15s\n' region cpu draws cycles 'per 16 draws'
for file in "$work"/N_*.s; do
    region="$(basename "$file" .s)"
    case "$region" in
        N_AVX3*) cpus="sapphirerapids icelake-server znver4" ;;
        *) cpus="sapphirerapids icelake-server alderlake znver3 znver4" ;;
    esac
    n="$(draws "$region" "$file")"
    for cpu in $cpus; do
        report="$("$mca" -mtriple=x86_64 -mcpu="$cpu" -iterations=1000 "$file" 2>&1)"
        cycles="$(awk '/^Total Cycles:/ { c = $3 } /^Iterations:/ { i = $2 } END { printf "%.2f", c / i }' <<<"$report")"
        printf '%-18s %-15s %8s %8s %15.2f\n' "$region" "$cpu" "$n" "$cycles" "$(awk -v c="$cycles" -v n="$n" 'BEGIN { print c * 16 / n }')"
    done
done

# shellcheck shell=sh
# The checks scripts/check-package and scripts/check-clean-system share, as
# shell functions. The script that sources this file defines fail() and the
# scratch folder WORK.

# Makes the Debian package of build folder $1 in $WORK/out and prints its
# path.
make_package() {
    (cd "$1" && cpack -G DEB -B "$WORK/out" >"$WORK/cpack.log" 2>&1) || { cat "$WORK/cpack.log" >&2; fail "cpack failed"; }
    ls "$WORK"/out/*.deb
}

# Program $1, for Debian architecture $2, is hardened as Debian builds (PIE,
# stack protector, full RELRO, BIND_NOW) and has no RUNPATH. Two of
# hardening-check's tests say nothing of this program: control flow
# protection is not among Debian 12's flags (and the tool knows only x86's),
# and its fortify test fails any program whose every memcpy and memmove has a
# size known only at run time, as here; the package test reads
# _FORTIFY_SOURCE=2 from the build's commands instead. The tool disassembles
# with objdump, which must know the program's machine.
check_hardened() {
    tools="$WORK/hardening-tools"
    mkdir -p "$tools"
    if [ "$2" = arm64 ]; then
        ln -sf "$(command -v aarch64-linux-gnu-objdump)" "$tools/objdump"
    fi
    PATH="$tools:$PATH" hardening-check --nocfprotection --nofortify "$1" || fail "$1 is not hardened"
    if readelf -d "$1" | grep -q -E 'RPATH|RUNPATH'; then
        fail "$1 has a RUNPATH"
    fi
}

# The desktop entry $1 and the metainfo $2 validate.
validate_desktop_files() {
    desktop-file-validate "$1" || fail "the desktop entry does not validate"
    appstreamcli validate --no-net --explain "$2" >"$WORK/appstream.log" 2>&1 \
        || { cat "$WORK/appstream.log"; fail "the metainfo does not validate"; }
}

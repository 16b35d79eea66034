#!/usr/bin/env python3
"""Starts proot (or any command) with the system call faccessat2 answered
"not implemented":
    scripts/proot-launch.py proot [OPTION...] COMMAND...

proot does not translate faccessat2's path into the root it shows, so the C
library's access checks with it (bash's `test -w`, every package script that
asks whether it may write) look at the host's path instead and fail. The C
library falls back to faccessat, which proot translates, when the kernel
says faccessat2 is missing: a seccomp filter, which every process started
below inherits, says so. proot itself never needs that call. The filter
needs no privilege, only no_new_privs (set here too): no program below gains
rights through a set-user-ID file.
"""
import ctypes
import os
import struct
import sys

FACCESSAT2 = 439  # the same number on every architecture Linux has
PR_SET_NO_NEW_PRIVS = 38
PR_SET_SECCOMP = 22
SECCOMP_MODE_FILTER = 2
SECCOMP_RET_ERRNO = 0x00050000
SECCOMP_RET_ALLOW = 0x7FFF0000
ENOSYS = 38

# Classic BPF over struct seccomp_data, whose first word is the call's number.
PROGRAM = [
    (0x20, 0, 0, 0),                           # load the call's number
    (0x15, 0, 1, FACCESSAT2),                  # faccessat2? else skip one
    (0x06, 0, 0, SECCOMP_RET_ERRNO | ENOSYS),  # fail it with ENOSYS
    (0x06, 0, 0, SECCOMP_RET_ALLOW),           # let every other call through
]


class SockFprog(ctypes.Structure):
    _fields_ = [("len", ctypes.c_ushort), ("filter", ctypes.c_void_p)]


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: proot-launch.py COMMAND [ARGUMENT...]")
    libc = ctypes.CDLL(None, use_errno=True)
    code = ctypes.create_string_buffer(
        b"".join(struct.pack("=HBBI", *step) for step in PROGRAM))
    program = SockFprog(len(PROGRAM), ctypes.addressof(code))
    if (libc.prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 or
            libc.prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER,
                       ctypes.byref(program), 0, 0) != 0):
        sys.exit("proot-launch.py: no seccomp filter: "
                 + os.strerror(ctypes.get_errno()))
    os.execvp(sys.argv[1], sys.argv[1:])


if __name__ == "__main__":
    main()

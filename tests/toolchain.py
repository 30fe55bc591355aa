"""The compilers the kit's tests build with, found as check finds them."""

import os


def c_compiler(cxx):
    """The C compiler beside a C++ compiler, as check finds it."""
    head, base = os.path.split(cxx)
    for a, b in [("clang++", "clang"), ("g++", "gcc"), ("c++", "cc")]:
        if a in base:
            i = base.rindex(a)
            return os.path.join(head, base[:i] + b + base[i + len(a):])
    return os.path.join(head, "cc")

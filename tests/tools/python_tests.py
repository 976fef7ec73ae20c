#!/usr/bin/python3
"""Runs the Python tests of one folder for ctest:  python_tests.py DIR PATTERN

The tests are found as `python3 -m unittest discover -s DIR -p PATTERN` finds them. Exit status
1 when one failed; otherwise 77, which ctest reports as skipped, when any test or module skipped
itself (an optional tool missing), so that a part left out is never reported as passed; else 0.
"""

import sys
import unittest

SKIPPED = 77


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    sys.dont_write_bytecode = True
    suite = unittest.defaultTestLoader.discover(argv[1], pattern=argv[2], top_level_dir=argv[1])
    result = unittest.TextTestRunner(stream=sys.stdout, verbosity=1).run(suite)
    if not result.wasSuccessful() or result.testsRun == 0:
        return 1
    if result.skipped:
        for test, reason in result.skipped:
            print("SKIP: %s: %s" % (test.id(), reason))
        return SKIPPED
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

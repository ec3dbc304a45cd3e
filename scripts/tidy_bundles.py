#!/usr/bin/env python3
"""Runs clang-tidy over our C++ files, several files to one run.

Most of clang-tidy's time per file goes into parsing and walking the Qt headers, which every
file includes. So the files of one folder that build with the same flags are linted together,
as one translation unit that includes them all: Qt's headers are then read once per bundle
instead of once per file. The tests' entry-point macros are neutralised in test bundles, since
each test defines its own main(). A bundle that does not compile as one (two files defining
the same helper, say) is linted file by file instead, so no file goes unchecked.

usage: tidy_bundles.py BUILD_DIR ROOT JOBS
Prints every warning once and exits 1 if there was any, 0 otherwise.
"""
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

BUNDLE_SIZE = 12

# Each test defines main(), and each program imports the module's plug-in; in a bundle only one
# may. The macros are used with and without a semicolon, and an empty declaration is allowed.
PLUGIN_SHIM = """#include <QtQml/qqmlextensionplugin.h>
#undef Q_IMPORT_QML_PLUGIN
#define Q_IMPORT_QML_PLUGIN(PLUGIN) static_assert(true, "");
"""
TEST_SHIM = """#include <QTest>
#undef QTEST_MAIN
#define QTEST_MAIN(TestObject) static_assert(true, "");
#undef QTEST_GUILESS_MAIN
#define QTEST_GUILESS_MAIN(TestObject) static_assert(true, "");
"""


def split_flags(entry):
    """The entry's compiler flags without its input, output, dependency-file and precompiled
    header flags (clang-tidy cannot read gcc's precompiled headers), and its moc include
    folders apart, since those differ between otherwise identical test targets."""
    args = entry.get("arguments") or shlex.split(entry["command"])
    flags, moc_dirs = [], []
    skip_next = 0
    for i, arg in enumerate(args[1:], start=1):
        if skip_next:
            skip_next -= 1
            continue
        if arg in ("-o", "-MF", "-MT", "-MQ", "-include"):
            skip_next = 1
            continue
        if arg == "-Xclang" and i + 1 < len(args) and args[i + 1] in ("-include-pch", "-include"):
            skip_next = 3  # -Xclang -include-pch -Xclang <file>
            continue
        if arg in ("-c", "-MD", "-MMD", "-Winvalid-pch") or arg == entry["file"]:
            continue
        if arg.startswith("-I") and arg.endswith("_autogen/include"):
            moc_dirs.append(arg)
            continue
        flags.append(arg)
    return args[0], flags, moc_dirs


def tidy(directory, path, arguments, header_filter, config):
    # The bundles live outside the tree, where clang-tidy would not find the settings itself.
    cmd = ["clang-tidy", "-quiet", "--config-file=" + config, "--header-filter=" + header_filter,
           path, "--"] + arguments
    result = subprocess.run(cmd, capture_output=True, text=True, cwd=directory)
    return result.returncode, result.stdout + result.stderr


def main():
    build_dir, root, jobs = os.path.realpath(sys.argv[1]), os.path.realpath(sys.argv[2]), int(sys.argv[3])
    ours = re.compile("^" + re.escape(root) + r"/(src|tests|tools|bench)/.*\.cpp$")
    config = os.path.join(root, ".clang-tidy")
    header_filter = "^" + re.escape(root) + r"/(src|tests|tools|bench)/.*\.(h|cpp)$"
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as db_file:
        database = [e for e in json.load(db_file) if ours.match(e["file"])]

    groups = {}
    for entry in database:
        _, flags, moc_dirs = split_flags(entry)
        group = groups.setdefault(tuple(flags), {"files": [], "moc_dirs": [], "directory": entry["directory"]})
        group["files"].append(entry["file"])
        group["moc_dirs"] += [d for d in moc_dirs if d not in group["moc_dirs"]]

    scratch = tempfile.mkdtemp(prefix="orvane-tidy-")
    counter = [0]

    def run(part, flags, group):
        """Lints part as one bundle; a bundle that does not compile as one is split in two."""
        if len(part) == 1:
            return [tidy(group["directory"], part[0], flags + group["moc_dirs"], header_filter, config)]
        counter[0] += 1
        path = os.path.join(scratch, "bundle_%03d.cpp" % counter[0])
        with open(path, "w", encoding="utf-8") as bundle:
            bundle.write(PLUGIN_SHIM)
            if any("/tests/" in f for f in part):
                bundle.write(TEST_SHIM)
            bundle.writelines('#include "%s"\n' % f for f in part)
        status, output = tidy(group["directory"], path, flags + group["moc_dirs"], header_filter, config)
        if "clang-diagnostic-error" not in output:
            return [(status, output)]
        first = re.search(r"(\S+?):(\d+):\d+: error: (.*) \[clang-diagnostic-error\]", output)
        why = "%s at %s line %s" % (first.group(3), os.path.basename(first.group(1)), first.group(2)) if first else "?"
        print("clang-tidy: %d files do not build as one (%s), split in two" % (len(part), why), flush=True)
        half = len(part) // 2
        return run(part[:half], flags, group) + run(part[half:], flags, group)

    work = []
    for flags, group in sorted(groups.items()):
        files = sorted(group["files"])
        count = -(-len(files) // BUNDLE_SIZE)
        # Neighbours go to different bundles: files of one folder are the likeliest to share a
        # helper's name.
        work += [(files[i::count], list(flags), group) for i in range(count)]
    # Largest first, so that the last bundles to finish are short ones.
    work.sort(key=lambda w: -len(w[0]))
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        results = [r for rs in pool.map(lambda w: run(*w), work) for r in rs]

    report, seen = [], set()
    failed = False
    for status, output in results:
        found = False
        for block in re.split(r"\n(?=\S+:\d+:\d+: (?:warning|error): )", output):
            if not re.match(r"\S+:\d+:\d+: (warning|error): ", block):
                continue
            found = True
            # The bundle's own includes of .cpp files are what it is for.
            if block.startswith(scratch) or block in seen:
                continue
            seen.add(block)
            report.append(block)
        if status != 0 and not found:
            failed = True  # clang-tidy stopped without saying why
            report.append(output[-2000:])
    for block in report:
        print(block.rstrip())
    shutil.rmtree(scratch, ignore_errors=True)
    print("clang-tidy: %d files in %d runs, %d findings" % (len(database), len(results), len(report)))
    return 1 if failed or report else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks what the compiler does not: the layer order of src/ and the formatting of the C++ sources.

Layers: src/layers.txt lists the layers bottom first, each with its folders under src/. A file belongs
to the layer whose folder is the longest prefix of its path; a quoted include that resolves to a file
under src/ must name a file of the same layer or of one listed before it. Every .h/.cpp under src/
must lie in some layer. The whole of src/ is read every time: it takes a fraction of a second.

Formatting: every tracked .h/.cpp under src/, tests/, bench/ and tools/ must come out of
`clang-format --dry-run --Werror` (style from the nearest .clang-format) unchanged. --changed narrows
this to the files that differ from HEAD (staged, unstaged or untracked) for a quick loop while editing.

Exit status: 0 when all holds, 1 when something does not, 2 when the check itself cannot run.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

SOURCE_SUFFIXES = (".h", ".cpp")
FORMAT_DIRS = ("src", "tests", "bench", "tools")
QUOTED_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
# clang-format --dry-run reports "FILE:LINE:COL: error: code should be clang-formatted".
FORMAT_VIOLATION = re.compile(r"^(.+?):\d+:\d+: (?:error|warning): ")


class CheckError(Exception):
    """The check cannot run (a missing tool or a malformed layer table), as opposed to a finding."""


class Layers:
    def __init__(self, table_path):
        self.names = []
        self.folder_layer = {}
        with open(table_path, encoding="utf-8") as table:
            for number, raw in enumerate(table, 1):
                fields = raw.split("#", 1)[0].split()
                if not fields:
                    continue
                name, folders = fields[0], fields[1:]
                where = f"{table_path}:{number}"
                if name in self.names:
                    raise CheckError(f"{where}: layer {name} is listed twice")
                if not folders:
                    raise CheckError(f"{where}: layer {name} names no folder")
                for folder in folders:
                    folder = folder.strip("/")
                    if folder in self.folder_layer:
                        raise CheckError(f"{where}: folder {folder} already belongs to a layer")
                    self.folder_layer[folder] = len(self.names)
                self.names.append(name)
        if not self.names:
            raise CheckError(f"{table_path}: lists no layer")

    def of(self, path_under_src):
        """Index of the layer the path belongs to (longest folder prefix), or None."""
        best, best_len = None, -1
        for folder, layer in self.folder_layer.items():
            if path_under_src.startswith(folder + "/") and len(folder) > best_len:
                best, best_len = layer, len(folder)
        return best


def source_files(src):
    for directory, subdirs, files in os.walk(src):
        subdirs.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(directory, name), src).replace(os.sep, "/")


def resolve_include(src, includer, target):
    """The path under src/ the quoted include reaches, searched as the compiler does (the including
    file's folder first, then src/), or None when it names nothing under src/."""
    for base in (os.path.dirname(includer), ""):
        candidate = os.path.normpath(os.path.join(base, target)).replace(os.sep, "/")
        if not candidate.startswith("../") and os.path.isfile(os.path.join(src, candidate)):
            return candidate
    return None


def check_layers(root):
    src = os.path.join(root, "src")
    table = os.path.join(src, "layers.txt")
    if not os.path.isfile(table):
        raise CheckError(f"{table}: no layer table")
    layers = Layers(table)
    problems = []
    count = 0
    for rel in source_files(src):
        count += 1
        own = layers.of(rel)
        if own is None:
            problems.append(f"src/{rel}: lies in no layer: add its folder to a layer in src/layers.txt")
            continue
        with open(os.path.join(src, rel), encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                match = QUOTED_INCLUDE.match(line)
                if not match:
                    continue
                target = resolve_include(src, rel, match.group(1))
                if target is None:
                    continue
                theirs = layers.of(target)
                # A target in no layer is reported as such on its own.
                if theirs is not None and theirs > own:
                    problems.append(f"src/{rel}:{number}: includes {match.group(1)} of layer "
                                    f"{layers.names[theirs]} above its own layer {layers.names[own]}")
    return count, problems


def git_lines(root, *args):
    result = subprocess.run(["git", *args], cwd=root, capture_output=True, text=True)
    if result.returncode != 0:
        raise CheckError(f"git {' '.join(args)} in {root}: {result.stderr.strip()}")
    return [line for line in result.stdout.split("\0") if line]


def format_targets(root, changed_only):
    if changed_only:
        paths = git_lines(root, "diff", "--relative", "--name-only", "--diff-filter=d", "-z", "HEAD", "--",
                          *FORMAT_DIRS)
        paths += git_lines(root, "ls-files", "--others", "--exclude-standard", "-z", "--", *FORMAT_DIRS)
    else:
        paths = git_lines(root, "ls-files", "-z", "--", *FORMAT_DIRS)
    return sorted({p for p in paths
                   if p.endswith(SOURCE_SUFFIXES) and os.path.isfile(os.path.join(root, p))})


def check_format(root, changed_only):
    clang_format = shutil.which("clang-format")
    if clang_format is None:
        raise CheckError("clang-format is not installed: run scripts/setup")
    files = format_targets(root, changed_only)
    if not files:
        return 0, []
    # One process per batch keeps start-up cost low; batches in parallel keep the whole tree at seconds.
    jobs = max(1, min(os.cpu_count() or 1, 8, len(files)))
    batches = [files[i::jobs] for i in range(jobs)]

    def run(batch):
        command = [clang_format, "--dry-run", "--Werror", "--ferror-limit=1", "--style=file", *batch]
        return subprocess.run(command, cwd=root, capture_output=True, text=True)

    unformatted = set()
    with ThreadPoolExecutor(jobs) as pool:
        for result in pool.map(run, batches):
            found = {m.group(1) for m in map(FORMAT_VIOLATION.match, result.stderr.splitlines()) if m}
            if result.returncode != 0 and not found:
                raise CheckError(f"clang-format failed: {result.stderr.strip()}")
            unformatted |= found
    return len(files), sorted(unformatted)


def main():
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(prog="scripts/check", description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", default=repo,
                        help="tree holding src/layers.txt and src/ (default: this repo)")
    parser.add_argument("--changed", action="store_true",
                        help="check the formatting only of files that differ from HEAD or are untracked")
    parser.add_argument("--layers-only", action="store_true",
                        help="check the layer order, not the formatting")
    args = parser.parse_args()
    root = os.path.abspath(args.root)

    failed = False
    try:
        count, problems = check_layers(root)
        for problem in problems:
            print(problem)
        if problems:
            failed = True
            print(f"check: {len(problems)} break(s) of the layer order: a file includes only headers of its "
                  "own layer and of the layers before it in src/layers.txt")
        summary = f"check: layer order holds in {count} files"
        if not args.layers_only:
            checked, unformatted = check_format(root, args.changed)
            for path in unformatted:
                print(f"{path}: not formatted")
            if unformatted:
                failed = True
                fix = " ".join(unformatted) if len(unformatted) <= 20 else "FILE"
                print(f"check: {len(unformatted)} of {checked} files not formatted; "
                      f"fix with: clang-format -i {fix}")
            summary += f", {checked} {'changed ' if args.changed else ''}files formatted"
    except CheckError as error:
        print(f"check: {error}", file=sys.stderr)
        return 2
    if failed:
        return 1
    print(summary)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Holds the includes of src/ to the layer table of docs/architecture.md.

A file may include headers of its own folder's library or of a library on a lower level.
An include that points sideways or up, a folder the table does not name, and a circle
between folders are errors. Header-only interfaces never reach the linker, so the
includes, not the link lines, are what is checked.

Usage: check_layers.py TABLE_MARKDOWN SRC_DIR
"""
import re
import sys
from pathlib import Path

ROW = re.compile(r"^\|\s*(\d+)\s*\|\s*`([^`]+)`\s*\|")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def read_table(markdown):
    """Folder -> level, from the rows that follow the table's marker comment."""
    levels = {}
    in_table = False
    for line in Path(markdown).read_text(encoding="utf-8").splitlines():
        if line.startswith("<!-- The layers test reads"):
            in_table = True
            continue
        if in_table:
            match = ROW.match(line)
            if match:
                levels[match.group(2)] = int(match.group(1))
            elif levels and not line.startswith("|"):
                break
    return levels


def library_of(relative_dir, levels):
    """The table's folder a directory belongs to: the longest one that contains it."""
    best = None
    for folder in levels:
        if relative_dir == folder or relative_dir.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def find_circles(edges):
    """Strongly connected groups of more than one folder (Tarjan)."""
    index, low, stack, on_stack, circles = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for target in sorted(edges.get(node, ())):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                circles.append(sorted(group))

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return circles


def check(table, src):
    src = Path(src)
    levels = read_table(table)
    if not levels:
        return [f"{table}: no layer table found"]
    errors = []
    edges = {}
    for path in sorted(p for p in src.rglob("*") if p.suffix in (".h", ".cpp")):
        relative = path.relative_to(src)
        own = library_of(relative.parent.as_posix(), levels)
        if own is None:
            errors.append(f"{relative}: its folder is not in the layer table")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = match.group(1)
            candidates = [src / included, path.parent / included]
            target = next((c for c in candidates if c.is_file()), None)
            if target is None:
                continue  # generated or outside src/
            other = library_of(target.resolve().relative_to(src.resolve()).parent.as_posix(), levels)
            if other is None or other == own:
                continue
            edges.setdefault(own, set()).add(other)
            if levels[other] >= levels[own]:
                way = "up" if levels[other] > levels[own] else "sideways"
                errors.append(f"{relative}:{number}: includes {included}: {own} (level {levels[own]}) "
                              f"may not use {other} (level {levels[other]}), the arrow points {way}")
    for circle in find_circles(edges):
        errors.append("circle between folders: " + ", ".join(circle))
    return errors


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    errors = check(argv[1], argv[2])
    for error in errors:
        print(error)
    if errors:
        print(f"{len(errors)} include(s) break the layers")
        return 1
    print("every include points down the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Scores similar-image groups against the set bench/make-image-set.sh builds.

    score-image-groups.py SET_DIR GROUPS_FILE [--format kestro|findimagedupes]

GROUPS_FILE is the output of `kestro-image-bench --scan SET_DIR` (a header
line per group, then its files indented) or of findimagedupes (one group per
line, files separated by spaces). Every picture is a folder of SET_DIR with
orig.* and its transformed copies. Prints, per transform, how many copies
share a group with their original, then the true and false pairs, the groups
that mix pictures, and the groups per picture.
"""

import argparse
import collections
import itertools
import os
import sys

TRANSFORMS = ["half", "jpeg60", "rot90", "rot180", "rot270", "mirror", "flip",
              "crop2", "bright10", "grey", "watermark"]


def read_groups(path, fmt):
    groups = []
    with open(path, encoding="utf-8", errors="replace") as f:
        if fmt == "findimagedupes":
            for line in f:
                files = line.split()
                if len(files) > 1:
                    groups.append(files)
            return groups
        current = None
        for line in f:
            if line.startswith("    "):
                if current is not None:
                    current.append(line.strip())
            elif line.startswith("img-"):
                current = []
                groups.append(current)
            else:
                current = None
    return [g for g in groups if len(g) > 1]


def picture_and_form(set_dir, path):
    rel = os.path.relpath(os.path.realpath(path), os.path.realpath(set_dir))
    parts = rel.split(os.sep)
    if len(parts) != 2:
        return None, None
    return parts[0], os.path.splitext(parts[1])[0]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("set_dir")
    ap.add_argument("groups_file")
    ap.add_argument("--format", choices=["kestro", "findimagedupes"], default="kestro")
    args = ap.parse_args()

    pictures = sorted(d for d in os.listdir(args.set_dir)
                      if os.path.isdir(os.path.join(args.set_dir, d)))
    groups = read_groups(args.groups_file, args.format)

    group_of = {}  # (picture, form) -> group numbers holding it
    true_pairs = false_pairs = 0
    mixed = 0
    groups_of_picture = collections.defaultdict(set)
    for n, g in enumerate(groups):
        members = [picture_and_form(args.set_dir, p) for p in g]
        members = [m for m in members if m[0] is not None]
        for m in members:
            group_of.setdefault(m, set()).add(n)
            groups_of_picture[m[0]].add(n)
        if len({m[0] for m in members}) > 1:
            mixed += 1
        for a, b in itertools.combinations(members, 2):
            if a[0] == b[0]:
                true_pairs += 1
            else:
                false_pairs += 1

    print(f"{len(pictures)} pictures, {len(groups)} groups")
    print(f"{'transform':<12} with original")
    for t in TRANSFORMS:
        found = 0
        for p in pictures:
            orig = group_of.get((p, "orig"), set())
            if orig & group_of.get((p, t), set()):
                found += 1
        print(f"{t:<12} {found}/{len(pictures)}")
    seen = [len(groups_of_picture[p]) for p in pictures if groups_of_picture[p]]
    mean = sum(seen) / len(seen) if seen else 0.0
    print(f"true pairs {true_pairs}, false pairs {false_pairs}, groups mixing pictures {mixed}")
    print(f"groups per picture {mean:.2f} (over {len(seen)} pictures found in a group)")
    return 0


if __name__ == "__main__":
    sys.exit(main())

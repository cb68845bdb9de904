#!/usr/bin/python3
"""check-links.py SOURCE: every relative link and picture of the Markdown documents in SOURCE
leads to a file or folder that is there, and a link to a heading (#...) to a heading of its
document, named as GitHub names it. Links on the web are not followed; code is not read."""
import os
import re
import sys
import unicodedata

root = os.path.realpath(sys.argv[1])
# [text](target) and ![alt](target), the target up to a blank or the closing parenthesis.
LINK = re.compile(r'!?\[(?:[^\]\\]|\\.)*\]\(\s*<?([^)\s>]+)>?(?:\s+"[^"]*")?\s*\)')
FENCE = re.compile(r'^\s*(```|~~~)')
CODE_SPAN = re.compile(r'(`+).*?\1')
HEADING = re.compile(r'^\s{0,3}#{1,6}\s+(.*?)\s*#*\s*$')


def documents():
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(d for d in subfolders if not d.startswith('.') and d != 'build')
        for name in sorted(files):
            if name.endswith('.md'):
                yield os.path.join(folder, name)


def prose(path):
    """The lines outside fenced code, with their code spans taken out, numbered from 1."""
    fenced = False
    with open(path, encoding='utf-8') as text:
        for number, line in enumerate(text, 1):
            if FENCE.match(line):
                fenced = not fenced
                continue
            if not fenced:
                yield number, CODE_SPAN.sub('', line)


def slug(heading):
    """The anchor GitHub gives a heading: lower case, punctuation left out, blanks as hyphens."""
    heading = re.sub(r'[`*_]|\[([^\]]*)\]\([^)]*\)', r'\1', heading).lower()
    kept = ''.join(c for c in heading
                   if c in ' -_' or unicodedata.category(c)[0] in 'LN')
    return kept.replace(' ', '-')


def anchors(path):
    found, seen = set(), {}
    for _, line in prose(path):
        match = HEADING.match(line)
        if match:
            name = slug(match.group(1))
            count = seen.get(name, 0)
            seen[name] = count + 1
            found.add(name if count == 0 else '%s-%d' % (name, count))
    return found


failures = 0
links = 0
for document in documents():
    shown = os.path.relpath(document, root)
    for number, line in prose(document):
        for target in LINK.findall(line):
            if re.match(r'[a-z][a-z0-9+.-]*:', target):
                continue
            links += 1
            path, _, anchor = target.partition('#')
            where = os.path.realpath(os.path.join(os.path.dirname(document), path)) if path \
                else document
            problem = None
            if not (where == root or where.startswith(root + os.sep)):
                problem = 'leads out of the repository'
            elif not os.path.exists(where):
                problem = 'leads to nothing'
            elif anchor and where.endswith('.md') and anchor not in anchors(where):
                problem = 'names no heading of %s' % os.path.relpath(where, root)
            if problem:
                print('%s:%d: %s %s' % (shown, number, target, problem))
                failures += 1

if links == 0:
    print('no relative link found: the check reads nothing')
    sys.exit(1)
if failures:
    sys.exit(1)
print('%d relative links, all lead somewhere' % links)

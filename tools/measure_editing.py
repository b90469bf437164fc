#!/usr/bin/env python3
"""Times opening, typing and Replace All on a large page, with HTML colours on and off.

    tools/measure_editing.py [BUILD_DIR] [--runs N] [--only typing|"typing <!--"|"replace all"]

Writes a page of about 20 MB in 300,000 lines, in which one word occurs 100,000 times, into a fresh
working folder and runs pagewick-drive on it (offscreen). Each figure is the time of a
script less that of the script it extends, in seconds of processor time, the median of N runs:

    open         start, open the page                      less: start
    typing       the same, then 100 lines of HTML typed in the middle
                 of the page a key at a time, each drawn       less: open
    typing <!--  the same, but "<!--" typed first at the top less: open
    replace all  the same, then Replace All of the word     less: open

Colours are switched through the per-user settings of the working folder (XDG_CONFIG_HOME).
"""

import os
import resource
import statistics
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LINES = 300_000
WORD = "gizmo"
TYPED_LINES = 100


def page_lines():
    # 70 bytes a line on average; the word on every third line; now and then a comment, a script and
    # a style element over several lines, so that the colours carry state from line to line.
    for i in range(LINES):
        kind = i % 300
        if kind == 0:
            yield "<!-- section %06d, a %s in a comment that runs" % (i, WORD)
        elif kind == 1:
            yield "     over two lines -->"
        elif kind == 2:
            yield "<script type=\"text/javascript\">var n = %d; if (n < 3) { n++; }" % i
        elif kind == 3:
            yield "</script><style>p.%s%d { color: #336699; margin: 0 }</style>" % (WORD, i)
        elif i % 3 == 0:
            yield "<p class=\"item\" id=\"p%06d\">The %s &amp; its parts, item %06d.</p>" % (i, WORD, i)
        else:
            yield "<li><a href=\"page%06d.html\" title='entry'>Entry %06d</a></li>" % (i, i)


def prepare(folder):
    shutil.copytree(os.path.join(ROOT, "data"), folder, dirs_exist_ok=True)
    settings = os.path.join(folder, "set.ini")
    with open(settings, "rb") as f:
        lines = f.read().split(b"\r\n")
    lines[1] = b"640 x 480"
    with open(settings, "wb") as f:
        f.write(b"\r\n".join(lines))
    text = "\r\n".join(page_lines()) + "\r\n"
    with open(os.path.join(folder, "big.html"), "w", encoding="utf-8", newline="") as f:
        f.write(text)
    return text.count(WORD)


def run(drive, folder, script, highlight):
    config = os.path.join(folder, ".config", "Pagewick")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "Pagewick.conf"), "w") as f:
        f.write("[General]\nhighlightHtml=%s\n" % ("true" if highlight else "false"))
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_CONFIG_HOME=os.path.join(folder, ".config"))
    # Processor time, which other programs on the machine disturb far less than the time on the clock.
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    done = subprocess.run([drive, "-"], input=script.encode(), cwd=folder, env=environment, capture_output=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    elapsed = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    if done.returncode != 0 or done.stderr:
        sys.exit("pagewick-drive failed:\n" + done.stderr.decode())
    return elapsed, done.stdout.decode()


def main():
    arguments = sys.argv[1:]
    runs = 5
    if "--runs" in arguments:
        at = arguments.index("--runs")
        runs = int(arguments[at + 1])
        del arguments[at : at + 2]
    only = None
    if "--only" in arguments:
        at = arguments.index("--only")
        only = arguments[at + 1]
        del arguments[at : at + 2]
    build = arguments[0] if arguments else os.path.join(ROOT, "build")
    drive = os.path.abspath(os.path.join(build, "src", "drive", "pagewick-drive"))

    start = "start\nclick Panel6\n"
    opened = start + "answer open big.html\nclick Open1\n"
    # A person's typing: lines of HTML, one key at a time, Enter at the end of each line.
    typed = '<li class="item">Entry &amp; more</li>\n' * TYPED_LINES
    keystrokes = "".join(
        "type Memo1 %s\n" % {"\n": '"\\n"', '"': '"\\""'}.get(key, '"%s"' % key) for key in typed
    )
    scripts = {
        "start": start,
        "open": opened,
        "typing": opened + "select Memo1 5000 0\n" + keystrokes,
        "typing <!--": opened + "select Memo1 0 0\ntype Memo1 \"<!--\"\n" + keystrokes,
        "replace all": opened + "click Replace1\nset Edit301 %s\nset Edit302 widget\nclick Button304\n"
        "show caption Label303\n" % WORD,
    }
    base = {"open": "start", "typing": "open", "typing <!--": "open", "replace all": "open"}
    if only:
        base = {name: base[name] for name in ("open", only)}
        scripts = {name: scripts[name] for name in ("start", "open", only)}

    with tempfile.TemporaryDirectory() as folder:
        occurrences = prepare(folder)
        size = os.path.getsize(os.path.join(folder, "big.html"))
        print("page: %.1f MB, %d lines, %d times %r" % (size / 1e6, LINES, occurrences, WORD))
        # Colours off and on take turns, so that whatever else the machine does falls on both alike;
        # each figure is the median, over the runs, of a script's time less that of the script it
        # extends in the same run.
        times = {(highlight, name): [] for highlight in (False, True) for name in scripts}
        for _ in range(runs):
            for highlight in (False, True):
                for name, script in scripts.items():
                    elapsed, out = run(drive, folder, script, highlight)
                    times[(highlight, name)].append(elapsed)
                    if name == "replace all" and "occurrences" not in out:
                        sys.exit("Replace All replaced nothing: " + out)
                    if name == "replace all" and highlight:
                        replaced = out.strip()
        if "replace all" in scripts:
            print(replaced)
        def figure(highlight, name):
            differences = [a - b for a, b in zip(times[(highlight, name)], times[(highlight, base[name])])]
            return statistics.median(differences)

        figures = {highlight: {name: figure(highlight, name) for name in base} for highlight in (False, True)}
        print("%-14s %12s %12s %8s" % ("seconds", "colours off", "colours on", "on/off"))
        for name in base:
            off, on = figures[False][name], figures[True][name]
            print("%-14s %12.3f %12.3f %8.2f" % (name, off, on, on / off if off > 0 else float("nan")))
        if "replace all" in base:
            print("replace all / open, colours on: %.2f" % (figures[True]["replace all"] / figures[True]["open"]))


if __name__ == "__main__":
    main()

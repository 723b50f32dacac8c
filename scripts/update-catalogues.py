#!/usr/bin/env python3
# A developer tool (needs python3); the tests run it with --check.
"""Refreshes translations/*.ts from the sources, or with --check only reports.

The program's texts are read where they are written: trText("..."),
QT_TRANSLATE_NOOP("Kestro", "...") and QCoreApplication::translate("Kestro",
"..."), with adjacent literals joined and C escapes decoded (lupdate cannot
see trText, which has no context argument). Existing translations are kept;
new texts are added unfinished; texts no longer in the sources are dropped;
the texts follow the sources' order. Run it after adding or changing a visible text, then translate.

--check changes nothing and fails (exit 1) when a catalogue lacks a source
text, holds it with an empty or unfinished translation, holds a translation
equal to the English one (a copy, unless SAME_AS_ENGLISH says the text is
the same in that language by nature), or when a Chinese
literal of the interface layers reaches no translation call (a text handed
through a helper is marked with QT_TRANSLATE_NOOP("Kestro", ...)).
"""
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LAYERS = ("core", "services", "dialogs", "app")
LITERAL = r'"(?:[^"\\\n]|\\.)*"'
CALL = re.compile(
    r'(?:\btrText\s*\(\s*|\bQT_TRANSLATE_NOOP\s*\(\s*"Kestro"\s*,\s*|\btranslate\s*\(\s*"Kestro"\s*,\s*)'
    r'((?:' + LITERAL + r'\s*)+)')


# Chinese literals that are shown as they stand: the languages' own names.
UNTRANSLATED_FILES = {os.path.join("services", "language.cpp")}
UI_LAYERS = ("services", "dialogs", "app")
TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|' + LITERAL + r"|'(?:[^'\\\n]|\\.)*'", re.S)
CJK = re.compile("[\u3000-\u9fff\uff00-\uffef]")


def decode(literals):
    out = []
    for lit in re.findall(LITERAL, literals):
        body = lit[1:-1]
        out.append(bytes(body, "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8"))
    return "".join(out)


def source_texts():
    texts = []
    seen = set()
    for layer in LAYERS:
        for path in sorted(glob.glob(os.path.join(ROOT, layer, "**", "*.*"), recursive=True)):
            if not path.endswith((".cpp", ".h")):
                continue
            with open(path, encoding="utf-8") as f:
                code = f.read()
            for m in CALL.finditer(code):
                text = decode(m.group(1))
                if text and text not in seen:
                    seen.add(text)
                    texts.append((text, os.path.relpath(path, os.path.join(ROOT, "translations"))))
    return texts


def update(ts_path, texts):
    tree = ET.parse(ts_path)
    root = tree.getroot()
    context = None
    for c in root.findall("context"):
        if c.findtext("name") == "Kestro":
            context = c
    if context is None:
        context = ET.SubElement(root, "context")
        ET.SubElement(context, "name").text = "Kestro"
    existing = {m.findtext("source"): m for m in context.findall("message")}
    wanted = {t for t, _ in texts}
    for text, where in texts:
        if text in existing:
            tr = existing[text].find("translation")
            if tr.get("type") in ("vanished", "obsolete"):
                tr.attrib.pop("type")
                if not tr.text:
                    tr.set("type", "unfinished")
            continue
        msg = ET.SubElement(context, "message")
        ET.SubElement(msg, "location", filename=where)
        ET.SubElement(msg, "source").text = text
        ET.SubElement(msg, "translation", type="unfinished")
    # Texts gone from the sources are dropped, and the rest follow the order
    # the sources give: every catalogue then lists the same texts in the same
    # order, however branches that each added texts were merged.
    order = {t: i for i, (t, _) in enumerate(texts)}
    kept = [m for m in context.findall("message") if m.findtext("source") in order]
    for msg in context.findall("message"):
        context.remove(msg)
    for msg in sorted(kept, key=lambda m: order[m.findtext("source")]):
        context.append(msg)
    ET.indent(tree, space="    ")
    body = ET.tostring(root, encoding="unicode")
    with open(ts_path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n")


def unmarked_literals():
    found = []
    for layer in UI_LAYERS:
        for path in sorted(glob.glob(os.path.join(ROOT, layer, "**", "*.*"), recursive=True)):
            rel = os.path.relpath(path, ROOT)
            if not path.endswith((".cpp", ".h")) or rel in UNTRANSLATED_FILES:
                continue
            with open(path, encoding="utf-8") as f:
                code = f.read()
            covered = set()
            for m in CALL.finditer(code):
                covered.update(range(m.start(1), m.end(1)))
            for m in TOKEN.finditer(code):
                token = m.group(0)
                if not token.startswith('"') or m.start() in covered or not CJK.search(token):
                    continue
                line = code.count("\n", 0, m.start()) + 1
                found.append(f"{rel}:{line}: {token} reaches no translation call")
    return found


# Texts that a catalogue may hold exactly as the English one does, each with
# its reason. A key is a source text (every language) or a (language, source)
# pair (one language). Anything else equal to its English is an untranslated
# copy: a user who picked the language would read English.
SAME_AS_ENGLISH = {
    ' 毫秒': 'the unit symbol ms is the same in every language',
    ' 秒': 'the unit symbol s, where a language writes it so',
    '、': 'the list separator, a comma where a language writes one',
    '%1（%2）': 'a message and its reason in brackets, written alike where a language uses Latin brackets',
    ('de', '文本 (*.txt)'): 'format name with file pattern, identical in German',
    ('de', '版本'): '"Version" is the German word as well',
    ('de', '哈希值'): '"Hash" is the usual German term',
    ('de', '状态'): '"Status" is the German word as well',
    ('de', '标签'): '"Tags" is the usual German term for media metadata tags',
    ('de', '专辑'): '"Album" is the German word as well',
    ('de', '流派'): '"Genre" is the German word as well',
    ('de', '比特率'): '"Bitrate" is the German word as well',
    ('de', '音频'): '"Audio" is the German word as well',
    ('de', '视频'): '"Video" is the German word as well',
    ('de', '下载'): 'standard German name of the XDG Downloads folder',
    ('es', '⚙  常规'): '"General" is the Spanish word as well',
    ('es', '哈希值'): '"hash" is the usual Spanish term',
    ('es', '否'): '"No" is the Spanish word as well',
    ('es', '📂 否'): '"No" is the Spanish word as well',
    ('es', '音频'): '"Audio" is the Spanish word as well',
    ('es', '错误'): '"Error" is the Spanish word as well',
    ('fr', '选项 - Kestro'): '"Options" is the French word as well; product name kept',
    ('fr', '版本'): '"Version" is the French word as well',
    ('fr', '选项…'): '"Options" is the French word as well',
    ('fr', '选项(&O)…'): '"Options" is the French word as well',
    ('it', '文件(&F)'): '"File" is the usual Italian name of the menu',
    ('fr', ' · 便携'): '"Portable" is the French word as well',
    ('fr', '选项'): '"Options" is the French word as well',
    ('fr', '专辑'): '"Album" is the French word as well',
    ('fr', '流派'): '"Genre" is the French word as well',
    ('fr', '日期'): '"Date" is the French word as well',
    ('fr', '文档'): '"Documents" is the French word as well',
    ('fr', '音频'): '"Audio" is the French word as well',
    ('fr', '尺寸'): '"Dimensions" is the French word as well',
    ('fr', '旋转'): '"Rotation" is the French word as well',
    ('it', '文件 A'): '"file" is the Italian word as well',
    ('it', '文件 B'): '"file" is the Italian word as well',
    ('it', '哈希值'): '"hash" is the usual Italian term',
    ('it', '文件'): '"File" is the Italian menu name as well',
    ('it', '否'): '"No" is the Italian word as well',
    ('it', '📂 否'): '"No" is the Italian word as well',
    ('it', '专辑'): '"Album" is the Italian word as well',
    ('it', '比特率'): '"Bitrate" is the usual Italian term',
    ('it', '音频'): '"Audio" is the Italian word as well',
    ('it', '视频'): '"Video" is the Italian word as well',
    ('nl', '哈希值'): '"hash" is the usual Dutch term',
    ('nl', '状态'): '"Status" is the Dutch word as well',
    ('nl', '标签'): '"tags" is the usual Dutch term for media metadata',
    ('nl', '专辑'): '"Album" is the Dutch word as well',
    ('nl', '流派'): '"Genre" is the Dutch word as well',
    ('nl', '音频'): '"Audio" is the Dutch word as well',
    ('nl', '视频'): '"Video" is the Dutch word as well',
    ('nl', '下载'): 'standard Dutch name of the XDG Downloads folder',
    ('pt', '哈希值'): '"hash" is the usual Portuguese term',
    ('pt', '状态'): '"Status" is the usual Portuguese (pt_BR) term',
    ('pt', '标签'): '"tags" is the usual Portuguese term for media metadata',
    ('pt', '下载'): 'standard pt_BR name of the XDG Downloads folder',
}


def same_as_english_allowed(language, text):
    return text in SAME_AS_ENGLISH or (language, text) in SAME_AS_ENGLISH


def english_texts():
    root = ET.parse(os.path.join(ROOT, "translations", "kestro_en.ts")).getroot()
    return {m.findtext("source"): (m.findtext("translation") or "")
            for c in root.findall("context") for m in c.findall("message")}


def check(texts):
    problems = unmarked_literals()
    english = english_texts()
    for ts in sorted(glob.glob(os.path.join(ROOT, "translations", "*.ts"))):
        name = os.path.basename(ts)
        language = name[len("kestro_"):-len(".ts")]
        try:
            root = ET.parse(ts).getroot()
        except ET.ParseError as error:
            problems.append(f"{name}: not valid XML: {error}")
            continue
        messages = {}
        for c in root.findall("context"):
            if c.findtext("name") == "Kestro":
                for m in c.findall("message"):
                    messages[m.findtext("source")] = m.find("translation")
        for text, _ in texts:
            tr = messages.get(text)
            if tr is None or tr.get("type") in ("vanished", "obsolete"):
                problems.append(f"{name}: lacks {text!r}")
            elif not (tr.text or "").strip() or tr.get("type") == "unfinished":
                problems.append(f"{name}: no translation of {text!r}")
            elif (language != "en" and tr.text == english.get(text)
                  and not same_as_english_allowed(language, text)):
                problems.append(f"{name}: {text!r} is a copy of the English {tr.text!r}")
    for problem in problems:
        print(problem)
    print(f"{len(texts)} texts in the sources, {len(problems)} problems")
    return 1 if problems else 0


def main():
    texts = source_texts()
    if "--check" in sys.argv[1:]:
        return check(texts)
    for ts in sorted(glob.glob(os.path.join(ROOT, "translations", "*.ts"))):
        update(ts, texts)
    print(f"{len(texts)} texts in the sources")
    return 0


if __name__ == "__main__":
    sys.exit(main())

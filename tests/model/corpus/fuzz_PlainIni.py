#!/usr/bin/env python3
"""Writes the seed inputs of fuzz_PlainIni into corpus/fuzz_PlainIni/ beside this file.

An input is an INI file, read by QSettings and by PlainIni. Seeds: the settings file and the MFD
preferences as the program and the device write them, and the forms of QSettings' INI text that each
part of the reader has to follow: quoting and lists, escapes in values and keys, typed values and texts
that only look like them, sections named General, comments and line ends of other systems, a byte
order mark, NUL bytes, and lines the reader skips.
"""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fuzz_PlainIni")

seeds = {
    "settings": (b"[Settings]\nBattCutOff=35\nDHCPMode=2\nDialIsLeft=false\nLanguage=5\nMFDProtocol=SIMRAD\n"
                 b"StaticIPAddress=10.0.0.9\n"),
    "mfd-preferences": (b"[QUELLMARK]\nip_mode=dhcp_server\nmodifiable=true\n\n[SIMRAD]\nquellmark_id_as_server=0\n"
                        b"default_ip_address=172.16.102.1\n"),
    "quotes-and-lists": b"[a]\nq=\"a, b; c=d\"\nlist=1, 2 ,\" 3 \", \"x\"y\nempty=\nblank=  \"\"  \n",
    "value-escapes": b"[a]\ne=\\a\\b\\f\\n\\r\\t\\v\\\"\\?\\'\\\\\\q\nhex=\\x41\\x10041\\x4g\noct=\\101\\1012\\8\nend=a  \\\n",
    "key-escapes": b"[Sec%20tion]\n%U00e9t\\e=1\n%4=2\n%-1=3\n%GG=4\nk%=5\n[a\\b]\nc=6\n",
    "typed-and-not": (b"[a]\nbytes=@ByteArray(x)\nhalf=@ByteArray(x\nrect=@Rect(1 2 3 4)\nrect2=@Rect(1 2)\n"
                      b"point=@Point(1 2)\nsize=@Size(3 4)\nnone=@Invalid()\nhome=@home\nat=@\ntwice=@@x\n"
                      b"nul=@String(a\\0b)\nlist=a, @home\nlist2=@@a, b\nlist3=a, @Point(1 2)\n"),
    "variant": b"[a]\nv=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1f\\x90)\nkept=1\n",
    "general": b"x=top\n[General]\ny=1\n[%General]\nz=2\n[GENERAL]\nw=3\n[%general]\nv=4\n",
    "comments-and-line-ends": b"; c\r\n  [s] ; c\r\tk = 1 ; c\rq=\"a\nb\"\nx\\\r\ny=2\n;\n",
    "byte-order-mark": b"\xef\xbb\xbf[s]\nk=R\xc3\xa9\xe9\nbad\xc3=1\n",
    "nul-bytes": b"[gen\x00eral]\nk=a\x00b\n%4\x00=1\n",
    # A section named General but for NUL bytes after it is a section of its own.
    "general-and-nul": b"x=top\n[General\x00\x00]\ny=1\n[%general\x00]\nz=2\n[GENERAL]\nw=3\n",
    "skipped-lines": b"[Settings\nLanguage=2\njunk line\n[Other]\n=nameless\na//b=1\n/=2\n\"q=1\n",
}

os.makedirs(OUT, exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)

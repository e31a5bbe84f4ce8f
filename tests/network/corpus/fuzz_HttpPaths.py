#!/usr/bin/env python3
"""Writes the seed inputs of fuzz_HttpPaths into corpus/fuzz_HttpPaths/ beside this file.

An input is a request path as libmicrohttpd hands it over (percent-decoded). Seeds: the root, the cookie
handler, files and a folder, links inside and out of the document root, dot segments, "*" and an
absolute URL.
"""
import hashlib
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fuzz_HttpPaths")

paths = ["/", "/cookie", "/cookie/", "/index.html", "/sub", "/sub/", "/in", "/out", "/outdir/key",
         "/../secret/key", "/./index.html", "*", "http://x/", "/a.js", "//index.html"]

os.makedirs(OUT, exist_ok=True)
for path in paths:
    with open(os.path.join(OUT, hashlib.md5(path.encode()).hexdigest()[:12]), "wb") as f:
        f.write(path.encode())

#!/usr/bin/env python3
"""Writes the installer's file list as a WiX fragment: every file under the
staged install folder's bin/ and resource/, one component each, in the
component group "ProgramFiles" under the directory INSTALLDIR; the agent's
component also carries the Start-menu shortcut.

    msi-files.py STAGE OUTPUT.wxs
"""
import hashlib
import os
import sys
from xml.sax.saxutils import quoteattr

AGENT = "bin/lodestar.exe"
SHORTCUT_NAME = "Aerum Identity LDAP Sync Agent"


def ident(kind, path):
    # Stable across builds, so that an upgrade matches its components.
    return kind + hashlib.sha1(path.encode("utf-8")).hexdigest()[:24].upper()


def write_folder(out, stage, relative, depth):
    indent = "  " * depth
    folder = os.path.join(stage, relative)
    for name in sorted(os.listdir(folder)):
        path = f"{relative}/{name}" if relative else name
        full = os.path.join(stage, path)
        if os.path.isdir(full):
            out.append(f'{indent}<Directory Id="{ident("dir", path)}" Name={quoteattr(name)}>')
            write_folder(out, stage, path, depth + 1)
            out.append(f"{indent}</Directory>")
            continue
        file_id = ident("fil", path)
        out.append(f'{indent}<Component Id="{ident("cmp", path)}" Guid="*" Win64="yes">')
        out.append(f'{indent}  <File Id="{file_id}" KeyPath="yes" Source={quoteattr("$(var.SourceDir)/" + path)}/>')
        if path == AGENT:
            out.append(f'{indent}  <Shortcut Id="AgentShortcut" Directory="ProgramMenuFolder" '
                       f'Name={quoteattr(SHORTCUT_NAME)} Target="[#{file_id}]" '
                       f'WorkingDirectory="{ident("dir", "bin")}"/>')
        out.append(f"{indent}</Component>")


def component_refs(stage):
    for top in ("bin", "resource"):
        for root, _dirs, files in os.walk(os.path.join(stage, top)):
            for name in files:
                path = os.path.relpath(os.path.join(root, name), stage).replace(os.sep, "/")
                yield ident("cmp", path)


def main():
    stage, output = sys.argv[1:3]
    if not os.path.isfile(os.path.join(stage, AGENT)):
        sys.exit(f"msi-files.py: no {AGENT} in {stage}")
    out = ['<?xml version="1.0" encoding="utf-8"?>',
           '<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">',
           "  <Fragment>",
           '    <DirectoryRef Id="INSTALLDIR">']
    for top in ("bin", "resource"):
        out.append(f'      <Directory Id="{ident("dir", top)}" Name="{top}">')
        write_folder(out, stage, top, 4)
        out.append("      </Directory>")
    out.append("    </DirectoryRef>")
    out.append('    <ComponentGroup Id="ProgramFiles">')
    out.extend(f'      <ComponentRef Id="{ref}"/>' for ref in sorted(component_refs(stage)))
    out += ["    </ComponentGroup>", "  </Fragment>", "</Wix>", ""]
    with open(output, "w", encoding="utf-8") as stream:
        stream.write("\n".join(out))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page check's rules on small examples: what it must catch and what it must let pass."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kontrol  # noqa: E402


def side(kode, tekst="<p>Sletter filen.</p>"):
    return f"<h1>X</h1>{tekst}<pre><code>{kode}</code></pre>"


class Regler(unittest.TestCase):
    FANGES = [
        ("mappe i Windows", 'Set fld = fso.GetFolder("C:\\Windows")\nfld.Delete False'),
        ("win.ini", 'fso.GetFile("C:\\WINDOWS\\win.ini").Move "C:\\Temp\\"'),
        ("systemmappe ved nummer", "fso.GetSpecialFolder(0).Copy arbejde"),
        ("programfiler", 'WScript.Echo fso.FolderExists("C:\\Program Files\\x")'),
        ("fast sti ændres", 'fso.DeleteFile "D:\\Data\\*.txt"'),
        ("netværkssti ændres", 'fso.CopyFile "a.txt", "\\\\server\\del\\"'),
        ("registrering uden for eksempelnøglen", 'shell.RegWrite "PATH", 42, "Process"'),
        ("registrering i HKLM", 'shell.RegDelete "HKLM\\Software\\Ravnpen\\Eksempel\\x"'),
        ("registrering med variabel uden eksempelnøglen", "shell.RegWrite noegle, 1"),
        ("typenavn i stedet for eksempel", "Set resultat = fso.Drives\nWScript.Echo "
         "TypeName(resultat)"),
        ("konstant vist ved sit navn", 'WScript.Echo "vbYes = " &amp; vbYes'),
    ]
    SLIPPER = [
        ("midlertidig mappe", 'mappe = fso.BuildPath(fso.GetSpecialFolder(2), "x")\n'
         "fso.CreateFolder mappe\nfso.DeleteFolder mappe, True"),
        ("eksempelnøglen", 'noegle = "HKCU\\Software\\Ravnpen\\Eksempel\\"\n'
         'shell.RegWrite noegle &amp; "Antal", 42, "REG_DWORD"\nshell.RegDelete noegle'),
        ("læser kun en fast sti", 'WScript.Echo fso.FileExists("D:\\Data\\a.txt")'),
        ("konstant i brug", 'WScript.Echo InStr(1, "Ravnpen", "PEN", vbTextCompare)'),
    ]

    def test_catches(self):
        for navn, kode in self.FANGES:
            with self.subTest(navn):
                self.assertTrue(kontrol.fejl_paa_side(side(kode)), kode)

    def test_lets_sound_examples_pass(self):
        for navn, kode in self.SLIPPER:
            with self.subTest(navn):
                self.assertEqual(kontrol.fejl_paa_side(side(kode)), [])

    def test_placeholders_in_the_text(self):
        self.assertTrue(kontrol.fejl_paa_side(side("x = 1", "<p>TODO: skriv mere</p>")))
        # A value named in a definition is text, not a sample value left in code.
        self.assertEqual(kontrol.fejl_paa_side(side("x = 1", '<p>env("PATH") giver</p>')), [])


if __name__ == "__main__":
    unittest.main()

' Start et andet program med WScript.Shell.Run og få dets slutkode.
' Run(kommando, vindue, vent): vindue 0 er skjult, vent True venter til det er færdigt.
Option Explicit

Dim shell, kode
Set shell = CreateObject("WScript.Shell")

kode = shell.Run("cmd /c exit 3", 0, True)
WScript.Echo "cmd sluttede med koden " & kode

kode = shell.Run("cmd /c if exist C:\windows exit 0", 0, True)
If kode = 0 Then WScript.Echo "Mappen C:\windows findes."

' Med vent False fortsætter scriptet med det samme, for eksempel:
'   shell.Run "notepad.exe", 1, False

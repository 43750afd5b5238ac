' Opens Ravnpen's own folder, the one that holds the program and this programfiler folder,
' in the desktop shell's file window. Started by the file panel's "Aabn programmappe...".
Option Explicit

Dim objFSO, objShell, mappe
Set objFSO = CreateObject("Scripting.FileSystemObject")
mappe = objFSO.GetParentFolderName(objFSO.GetParentFolderName(WScript.ScriptFullName))
Set objShell = CreateObject("WScript.Shell")
objShell.Run "explorer.exe """ & mappe & """", 1, False

' Mappen scriptet ligger i: undermapper og filer med størrelse og dato.
Option Explicit

Dim fso, mappe, under, fil
Set fso = CreateObject("Scripting.FileSystemObject")
Set mappe = fso.GetFolder(fso.GetParentFolderName(WScript.ScriptFullName))

WScript.Echo "Mappe: " & mappe.Path
For Each under In mappe.SubFolders
    WScript.Echo "  [" & under.Name & "]"
Next
For Each fil In mappe.Files
    WScript.Echo "  " & fil.Name & "  " & fil.Size & " byte  " & fil.DateLastModified
Next

' De tjenester (services), der kører, med deres starttype - WMI med et WHERE.
Option Explicit

Dim wmi, tjeneste, antal
Set wmi = GetObject("winmgmts:{impersonationLevel=impersonate}!\\.\root\CIMV2")

antal = 0
For Each tjeneste In wmi.ExecQuery("SELECT Name, StartMode, State FROM Win32_Service WHERE State = 'Running'")
    WScript.Echo tjeneste.Name & " (" & tjeneste.StartMode & ")"
    antal = antal + 1
Next
WScript.Echo antal & " tjenester kører."

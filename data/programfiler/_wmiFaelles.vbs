' Shared by Ravnpen's three WMI generators (_wmiClasses.wsf, _udskrivKode.wsf and
' _udskrivKodeHTML.wsf): the connection to root\CIMV2, the property names of a class, and
' writing a file so that the workbench never sees it half written.
'
' Everything here must run under the system's script host on Windows and under Wine, whose
' WMI lacks SubclassesOf and cannot walk Properties_ with For Each. Kept in plain ASCII: the
' script host reads it in the ANSI code page.

Option Explicit

Const WMI_NAVNERUM = "winmgmts:{impersonationLevel=impersonate}!\\.\root\CIMV2"

Dim faellesFso
Set faellesFso = CreateObject("Scripting.FileSystemObject")

Function ForbindCimv2()
    Set ForbindCimv2 = GetObject(WMI_NAVNERUM)
End Function

' A class name is letters, digits and underscores only. Anything else could make the
' written file name point out of the current folder, so it is refused.
Function KlasseNavnOk(navn)
    Dim re
    Set re = New RegExp
    re.Pattern = "^[A-Za-z][A-Za-z0-9_]{0,127}$"
    KlasseNavnOk = re.Test(navn)
End Function

' Stops the generator with a message; the workbench then finds no file and gives up.
Sub Afbryd(tekst)
    WScript.Echo tekst
    WScript.Quit 1
End Sub

' The keys of a dictionary as an array sorted without regard to case.
Function SorteredeNoegler(d)
    Dim a, i, j, x
    a = d.Keys
    For i = 1 To UBound(a)
        x = a(i)
        j = i - 1
        Do While j >= 0
            If StrComp(a(j), x, vbTextCompare) <= 0 Then Exit Do
            a(j + 1) = a(j)
            j = j - 1
        Loop
        a(j + 1) = x
    Next
    SorteredeNoegler = a
End Function

Function NyMaengde()
    Dim d
    Set d = CreateObject("Scripting.Dictionary")
    d.CompareMode = vbTextCompare
    Set NyMaengde = d
End Function

' The names in an object's MOF text ("instance of X { Navn = vaerdi; ... }").
Sub NavneFraTekst(navne, tekst)
    Dim re, linjer, i, m
    Set re = New RegExp
    re.Pattern = "^\s*([A-Za-z_][A-Za-z0-9_]*)\s*="
    linjer = Split(Replace(tekst, vbCr, ""), vbLf)
    For i = 0 To UBound(linjer)
        If re.Test(linjer(i)) Then
            Set m = re.Execute(linjer(i))
            navne(m.Item(0).SubMatches.Item(0)) = True
        End If
    Next
End Sub

' Every property name of a class, sorted. Windows answers from the class definition; where
' that cannot be walked (Wine) the names come from the text of each instance, which holds
' the properties that have a value. Empty when neither gives anything.
Function EgenskabsNavne(svc, klasse)
    Dim navne, k, p, rk, r
    Set navne = NyMaengde()
    On Error Resume Next
    Set k = svc.Get(klasse)
    If Err.Number = 0 Then
        For Each p In k.Properties_
            If Err.Number <> 0 Then Exit For
            navne(p.Name) = True
        Next
    End If
    Err.Clear
    If navne.Count = 0 Then
        Set rk = svc.ExecQuery("SELECT * FROM " & klasse)
        If Err.Number = 0 Then
            For Each r In rk
                If Err.Number <> 0 Then Exit For
                NavneFraTekst navne, r.GetObjectText_()
            Next
        End If
        Err.Clear
    End If
    On Error GoTo 0
    EgenskabsNavne = SorteredeNoegler(navne)
End Function

' Writes the text under a temporary name and then renames it, because the workbench opens
' the file the moment it exists.
Sub SkrivFaerdigFil(navn, tekst)
    Dim mappe, maal, midl, f
    mappe = faellesFso.GetAbsolutePathName(".")
    maal = faellesFso.BuildPath(mappe, navn)
    midl = faellesFso.BuildPath(mappe, "~" & navn & ".tmp")
    Set f = faellesFso.CreateTextFile(midl, True)
    f.Write tekst
    f.Close
    If faellesFso.FileExists(maal) Then faellesFso.DeleteFile maal, True
    faellesFso.MoveFile midl, maal
End Sub

' The class named on the command line, checked.
Function KlasseFraArgument()
    Dim navn
    If WScript.Arguments.Count <> 1 Then
        Afbryd "Brug: " & WScript.ScriptName & " Win32_Klasse"
    End If
    navn = WScript.Arguments(0)
    If Not KlasseNavnOk(navn) Then Afbryd "Ugyldigt klassenavn: " & navn
    KlasseFraArgument = navn
End Function

' ---- pieces of the written scripts --------------------------------------------------------

Dim udLinjer, udAntal

Sub NySkrift()
    ReDim udLinjer(63)
    udAntal = 0
End Sub

' One line of the written script. {ae}, {oe} and {aa} stand for the Danish letters, which
' this file, being ASCII, cannot hold; the written script is saved in the ANSI code page.
Sub L(tekst)
    If udAntal > UBound(udLinjer) Then ReDim Preserve udLinjer(2 * udAntal)
    udLinjer(udAntal) = Replace(Replace(Replace(tekst, "{ae}", Chr(230)), "{oe}", Chr(248)), _
        "{aa}", Chr(229))
    udAntal = udAntal + 1
End Sub

Function Skriften()
    Dim i, s
    s = ""
    For i = 0 To udAntal - 1
        s = s & udLinjer(i) & vbCrLf
    Next
    Skriften = s
End Function

' A VBScript string literal for the text.
Function Streng(tekst)
    Streng = """" & Replace(tekst, """", """""") & """"
End Function

' The opening comment and the connection, common to both kinds of written script.
Sub SkrivHoved(klasse, formaal, brug)
    L "' " & klasse & ".vbs"
    L "' " & formaal
    L "' " & brug
    L "' Skrevet af Ravnpens WMI generator " & FormatDateTime(Now, vbGeneralDate) & "."
    L ""
    L "Option Explicit"
    L ""
End Sub

Sub SkrivForbindelse(klasse)
    L "Set objWMIService = GetObject(" & Streng(WMI_NAVNERUM) & ")"
    L "Set colItems = objWMIService.ExecQuery(" & Streng("SELECT * FROM " & klasse) & ")"
End Sub

' A value as text: Null as nothing, an array as its elements separated by commas.
Sub SkrivTekstFunktion()
    L "Function Tekst(vaerdi)"
    L "    Dim i, s"
    L "    If IsNull(vaerdi) Then"
    L "        Tekst = """""
    L "    ElseIf IsArray(vaerdi) Then"
    L "        s = """""
    L "        For i = LBound(vaerdi) To UBound(vaerdi)"
    L "            If i > LBound(vaerdi) Then s = s & "", """
    L "            s = s & Tekst(vaerdi(i))"
    L "        Next"
    L "        Tekst = s"
    L "    Else"
    L "        Tekst = CStr(vaerdi)"
    L "    End If"
    L "End Function"
End Sub

' One call of the given routine per property, or a loop over Properties_ when the names
' could not be found while writing.
Sub SkrivEgenskaber(rutine, navne, indryk)
    Dim i
    If UBound(navne) < 0 Then
        L indryk & "For Each objProperty In objItem.Properties_"
        L indryk & "    " & rutine & " objProperty.Name, objProperty.Value"
        L indryk & "Next"
        Exit Sub
    End If
    For i = 0 To UBound(navne)
        L indryk & rutine & " " & Streng(navne(i)) & ", objItem." & navne(i)
    Next
End Sub

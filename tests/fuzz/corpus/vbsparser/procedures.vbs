Option Explicit
Dim a, b(2)
Sub Hilsen(ByVal navn, ByRef svar)
  If navn = "" Then Exit Sub
  svar = "Hej " & navn
End Sub
Hilsen "Ida", a
Hilsen("Ida", a)

Sub A
  If x Then
    y = (1 +
  For Each f In g
End Sub
End If
x = "uafsluttet

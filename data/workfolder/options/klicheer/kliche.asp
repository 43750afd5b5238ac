<%@ Language="VBScript" %>
<% Option Explicit %>
<!DOCTYPE html>
<html lang="da">
<head>
  <meta charset="windows-1252">
  <title>Ny side</title>
</head>
<body>
<%
    Dim tidspunkt
    tidspunkt = Now()
    Response.Write "<p>Siden er lavet " & tidspunkt & "</p>"
%>
</body>
</html>

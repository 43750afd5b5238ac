// Beskriv scriptets formål her.
"use strict";

function main() {
    // Skriv koden her.
}

document.addEventListener("DOMContentLoaded", main);

// Fælles hjælpefunktioner, som "Flere jobs.wsf" henter med <script src="hjaelpere.js"/>.
function Hilsen(navn) {
    return "Hej " + navn + "!";
}

// En dato som "24. december 2026".
function DanskDato(d) {
    var maaneder = ["januar", "februar", "marts", "april", "maj", "juni", "juli", "august",
        "september", "oktober", "november", "december"];
    var dato = new Date(d);
    return dato.getDate() + ". " + maaneder[dato.getMonth()] + " " + dato.getFullYear();
}

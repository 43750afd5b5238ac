#pragma once

class QApplication;

// Applies the programs' visual style "Iceberg Classico". When the style cannot be
// loaded the standard look stays and false is returned.
bool applyIcebergClassico(QApplication& app);

#pragma once

class QLineEdit;

namespace tallyfen {

// Makes a box read-only and lets it look so: its ground is the window's, not the white of a box
// that takes typing, while its text can still be selected and copied.
void makeReadOnly(QLineEdit &box);

} // namespace tallyfen

// Switch of the accounting year, reached by name from the books as
// "ZmianaRokuKsiegowego(<year>)": options saved, year and its folder set, the company
// selected again, the toolbar rebuilt.
#pragma once

namespace kalvero {

// False (with a message, nothing changed) when the year has no folder under the data root.
bool ZmianaRokuKsiegowego(int rok);

} // namespace kalvero

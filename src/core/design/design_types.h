#pragma once

/// Registers the type names of the design settings and the debug switches, as authored files name them under
/// "type". A plain call for the app's type registration.
void RegisterDesignTypes();

#pragma once

namespace Kelmor {

/// Whose flyer it is: the Authority's or the demonstrators'. `All` matches either.
enum class PamphletType { All, Gov, Demo };

}  // namespace Kelmor

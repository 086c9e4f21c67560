#pragma once

namespace sitework {

const char* version();

} // namespace sitework

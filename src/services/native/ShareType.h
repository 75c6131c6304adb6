#pragma once
// The occasion of a share, and the key under which a screen registers what a share of it earns.
enum class ShareType { None = 0, NewPlaneCombine = 1, Continue = 2, Clearing = 3 };

// "NewPlaneCombine", "Continue", "Clearing"; "None" for None.
const char* ShareTypeName(ShareType type);

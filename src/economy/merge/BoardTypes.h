#pragma once
// Makes the board's behaviours known to object templates (slots, planes, gift boxes, earning tips,
// flying coins and diamonds). Set-up calls it; again is harmless.
void RegisterBoardTypes();

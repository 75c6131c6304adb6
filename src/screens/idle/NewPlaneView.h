#pragma once
// Least interface of the new-plane popup that the merge board opens, until the screen lands: only
// its type, by which the screen framework finds it.
class NewPlaneView {};

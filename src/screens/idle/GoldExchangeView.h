#pragma once
// Least interface of the gold exchange popup that the idle screens open, until the screen lands: only its type, by
// which the screen framework finds it.
class GoldExchangeView {};

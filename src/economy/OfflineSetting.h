#pragma once
// The offline-earning settings of the board. (Seam: its values arrive with the offline earnings.)
class OfflineSetting {};
